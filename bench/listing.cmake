# Listing a folder in the main window (bench/run-all.sh).
if(PARLOVEN_BUILD_GUI)
  add_executable(parloven_listing_bench ${CMAKE_CURRENT_SOURCE_DIR}/ListingBench.cpp)
  target_link_libraries(parloven_listing_bench PRIVATE parloven_ui)
endif()
