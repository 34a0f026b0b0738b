# Debian's hardening flags, as dpkg-buildflags gives them with every
# hardening feature on: the stack protector and stack-clash protection,
# fortified C library calls (which need optimisation, so not in Debug
# builds), format-string checks, and full RELRO with immediate binding.
# Only the hardening flags are taken: the build type keeps choosing the
# optimisation and the debug information. Left out of the sanitizer and
# fuzzer builds, whose instrumentation fortified calls would hide.
option(PARLOVEN_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

if(PARLOVEN_HARDENING AND NOT PARLOVEN_SANITIZE AND NOT PARLOVEN_BUILD_FUZZ)
  find_program(PARLOVEN_DPKG_BUILDFLAGS dpkg-buildflags DOC "dpkg-buildflags (Debian package dpkg-dev)")
  if(PARLOVEN_DPKG_BUILDFLAGS)
    set(hardening_compile)
    set(hardening_link)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${PARLOVEN_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        continue()
      endif()
      separate_arguments(flags UNIX_COMMAND "${flags}")
      foreach(flag IN LISTS flags)
        if(flag MATCHES "^-D_FORTIFY_SOURCE=")
          list(APPEND hardening_compile "$<$<NOT:$<CONFIG:Debug>>:${flag}>")
        elseif(flag MATCHES "^-(fstack-protector|fstack-clash-protection|fcf-protection|Wformat|Werror=format-security)")
          list(APPEND hardening_compile ${flag})
        elseif(flag MATCHES "^-Wl,-z,")
          list(APPEND hardening_link ${flag})
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES hardening_compile)
    list(REMOVE_DUPLICATES hardening_link)
    add_compile_options(${hardening_compile})
    add_link_options(${hardening_link})
    message(STATUS "Hardening flags: ${hardening_compile} ${hardening_link}")
  else()
    message(WARNING "dpkg-buildflags not found (Debian package dpkg-dev): built without Debian's hardening flags")
  endif()
endif()
