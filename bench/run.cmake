# Whole-program benchmarks, run by bench/run-all.sh: the data generator, the
# all-files run in the real main window, listing a folder in it, and the
# start-up against a minimal Qt window.
add_executable(make_bench_data ${CMAKE_CURRENT_SOURCE_DIR}/make_bench_data.cpp)

if(PARLOVEN_BUILD_GUI)
  add_executable(parloven_allfiles_bench ${CMAKE_CURRENT_SOURCE_DIR}/AllFilesBench.cpp)
  target_link_libraries(parloven_allfiles_bench PRIVATE parloven_ui)
endif()
