# The native-interface test runs in a program of its own: it links the game's shared object
# (not the static game library), so the JVM's native methods and the test reach one and the
# same AppManager. Without a JDK it is reported as skipped, never as passed.
get_target_property(platform_sources test_${name} SOURCES)
list(FILTER platform_sources EXCLUDE REGEX "/jvm/")
set_property(TARGET test_${name} PROPERTY SOURCES ${platform_sources})

find_package(JNI COMPONENTS JVM)
find_package(Java COMPONENTS Development)
if(JNI_FOUND AND Java_JAVAC_EXECUTABLE)
  set(jvm_classes ${CMAKE_CURRENT_BINARY_DIR}/jvm-classes)
  set(jvm_java ${dir}/java/com/zorvlib/assist/G.java)
  add_custom_command(
    OUTPUT ${jvm_classes}/com/zorvlib/assist/G.class
    COMMAND ${Java_JAVAC_EXECUTABLE} -d ${jvm_classes} ${jvm_java}
    DEPENDS ${jvm_java}
    COMMENT "Compiling the stand-in host class"
    VERBATIM)
  add_custom_target(jvm_host_class DEPENDS ${jvm_classes}/com/zorvlib/assist/G.class)
  file(GLOB jvm_sources CONFIGURE_DEPENDS ${dir}/jvm/*.cpp)
  add_executable(test_platform_jvm ${jvm_sources})
  add_dependencies(test_platform_jvm jvm_host_class)
  target_include_directories(test_platform_jvm PRIVATE ${PROJECT_SOURCE_DIR}/src
                             ${PROJECT_SOURCE_DIR} ${JNI_INCLUDE_DIRS})
  target_compile_definitions(test_platform_jvm PRIVATE TOVREL_HAVE_JNI=1
    TOVREL_JVM_CLASSES="${jvm_classes}"
    TOVREL_GAME_LIBRARY="$<TARGET_FILE:tovrel_shared>")
  target_link_libraries(test_platform_jvm PRIVATE tovrel_shared ${JAVA_JVM_LIBRARY}
                        GTest::gtest_main Threads::Threads)
  add_test(NAME platform_jvm COMMAND test_platform_jvm --gtest_brief=1)
  set_tests_properties(platform_jvm PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
else()
  add_test(NAME platform_jvm COMMAND sh -c
    "echo 'platform_jvm skipped: no JDK found (install default-jdk-headless)'; exit 77")
  set_tests_properties(platform_jvm PROPERTIES SKIP_RETURN_CODE 77)
endif()
