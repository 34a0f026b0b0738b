#pragma once
// For its lifetime the calling thread obeys permission bits even as root:
// the capabilities that pass them by are dropped from its effective set, and
// raised again at the end.

#include <linux/capability.h>

namespace testsupport {

class PermissionBitsApply {
public:
  PermissionBitsApply();
  ~PermissionBitsApply();
  PermissionBitsApply(const PermissionBitsApply&) = delete;
  PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

}  // namespace testsupport
