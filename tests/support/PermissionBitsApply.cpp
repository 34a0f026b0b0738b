/*
 * Saves the thread's capabilities, drops two from the effective set, and restores the saved sets
 * only if that drop worked.
 */
#include "tests/support/PermissionBitsApply.h"

#include <initializer_list>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

PermissionBitsApply::PermissionBitsApply() {
  if (::syscall(SYS_capget, &header_, saved_) != 0) return;
  __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
  // Each data word holds 32 capabilities, so cap is bit cap % 32 of word cap / 32.
  for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
    dropped[cap / 32].effective &= ~(1u << (cap % 32));
  dropped_ = ::syscall(SYS_capset, &header_, dropped) == 0;
}

PermissionBitsApply::~PermissionBitsApply() {
  if (dropped_) ::syscall(SYS_capset, &header_, saved_);
}

}  // namespace testsupport
