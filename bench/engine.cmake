# Engine benchmarks: replacement and the one-file job against copying the
# text; a small tool that runs the job on one file (for timing against sed
# and for measuring peak memory with the scripts next to it).
add_executable(parloven_engine_bench ${CMAKE_CURRENT_SOURCE_DIR}/EngineBench.cpp)
target_link_libraries(parloven_engine_bench PRIVATE parloven_engine benchmark::benchmark)

add_executable(prrepl_file ${CMAKE_CURRENT_SOURCE_DIR}/prrepl_file.cpp)
target_link_libraries(prrepl_file PRIVATE parloven_engine)
