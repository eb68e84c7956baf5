# The hardening Debian builds its own packages with (what dpkg-buildflags
# gives with hardening=+all): the stack protector, fortified libc calls,
# format-string checks, a position-independent executable, and relocations
# made read-only once they are all bound at start (relro and now). Left out
# under the sanitizers, whose run-time checks take their place and whose
# interceptors do not expect the fortified calls.
if(NOT QUILLO_HARDENING OR QUILLO_SANITIZE)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# Fortification works only with the optimizer on; a packager who sets the
# level in the flags keeps theirs.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)
