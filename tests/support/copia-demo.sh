# Sourced by the script tests. copia_demo <build folder> <root>: the demo built
# once for the test run (tests/support/demo-modelo.sh) copied under root, with
# the settings file VarneoDemo writes there, finding the databases made.
copia_demo() {
    cp -a "$1/demo-modelo/." "$2/"
    VARNEO_ROOT="$2" QT_QPA_PLATFORM=offscreen "$1/src/VarneoDemo" > /dev/null
}
