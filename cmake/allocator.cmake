# The programs' allocator. With glibc's malloc a run's frame grows dearer as the heap grows: the
# zombies copied among the kept chunks' leftovers land ever farther apart. jemalloc makes the
# frame and its copies cheaper and grows far less. The sanitizers bring their own allocator, so
# they build without it.
add_library(zr_allocator INTERFACE)
if(ZR_JEMALLOC AND NOT ZR_SANITIZE)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(JEMALLOC REQUIRED IMPORTED_TARGET jemalloc)
  # Nothing names jemalloc's symbols directly: it must stay linked to stand in for malloc.
  target_link_libraries(zr_allocator INTERFACE -Wl,--push-state,--no-as-needed
                                               PkgConfig::JEMALLOC -Wl,--pop-state)
endif()
