# libdeflate, compiled from Debian's source package (scripts/setup fetches it) with this tree's
# compiler into a static library: the whole-member inflate of package archives.
set(JX_LIBDEFLATE_DIR /usr/local/src/libdeflate CACHE PATH "libdeflate's source (Debian's source package)")
if(NOT EXISTS ${JX_LIBDEFLATE_DIR}/lib/deflate_decompress.c)
  message(FATAL_ERROR "libdeflate's source is missing in ${JX_LIBDEFLATE_DIR}: run scripts/setup "
                      "(as root; it fetches Debian's source package)")
endif()
file(GLOB libdeflate_src ${JX_LIBDEFLATE_DIR}/lib/*.c ${JX_LIBDEFLATE_DIR}/lib/x86/*.c)
add_library(libdeflate STATIC ${libdeflate_src})
target_include_directories(libdeflate SYSTEM PUBLIC ${JX_LIBDEFLATE_DIR})
# Its own sources are not ours to keep warning-free; it is built optimised in every tree.
target_compile_options(libdeflate PRIVATE -w -O2)
