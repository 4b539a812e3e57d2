# The programs' allocator. jemalloc keeps a run's frames as quick in its thirtieth minute as in
# its first: with glibc's malloc, every zombie copied among the kept chunks' leftovers lands
# farther from the rest, and the frame grows dearer with the heap. The sanitizers bring their
# own allocator, so they build without it.
add_library(zr_allocator INTERFACE)
if(ZR_JEMALLOC AND NOT ZR_SANITIZE)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(JEMALLOC REQUIRED IMPORTED_TARGET jemalloc)
  # Nothing names jemalloc's symbols directly: it must stay linked to stand in for malloc.
  target_link_libraries(zr_allocator INTERFACE -Wl,--push-state,--no-as-needed
                                               PkgConfig::JEMALLOC -Wl,--pop-state)
endif()
