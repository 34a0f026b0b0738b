# Start-up of the program (its own start-up code, quitting when first idle)
# and of a minimal Qt Widgets window (bench/run-all.sh).
if(PARLOVEN_BUILD_GUI)
  add_executable(parloven_startup_bench ${CMAKE_CURRENT_SOURCE_DIR}/StartupBench.cpp)
  target_link_libraries(parloven_startup_bench PRIVATE parloven_startup)

  add_executable(minimal_qt_window ${CMAKE_CURRENT_SOURCE_DIR}/MinimalWindow.cpp)
  target_link_libraries(minimal_qt_window PRIVATE Qt6::Widgets)
endif()
