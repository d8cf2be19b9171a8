# The client program as a person starts it: cold start to the first page and its memory, measured on the
# program itself (a child process per start), and the memory over the newcomer tour walked twice.
if(TARGET zentor-client)
  zentor_bench(client_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/client_bench.cpp DEPS client_app platform_host)
  add_dependencies(client_bench zentor-client)
  target_compile_definitions(client_bench PRIVATE ZENTOR_CLIENT_PROGRAM="$<TARGET_FILE:zentor-client>"
    ZENTOR_TOUR_SCRIPT="${PROJECT_SOURCE_DIR}/apps/client/newcomer-tour.txt")
endif()
