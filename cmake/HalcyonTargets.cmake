# How every target of the tree is built: which folders it may include and
# which warnings it gets.

# `#include "<folder>/x.h"` for `target` and whatever links it, and nothing
# else of the source tree: the target's include directory in the build tree
# holds one link, `<folder>` -> the source folder. A library that does not
# link another cannot include its headers.
function(halcyon_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()

# Warnings for every target, errors too with HALCYON_WERROR. With
# -Wmissing-declarations a function outside an anonymous namespace is
# declared in a header.
set(HALCYON_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wmissing-declarations)

function(halcyon_warnings target)
  target_compile_options(${target} PRIVATE ${HALCYON_WARNINGS})
  if(HALCYON_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
