# Sourced by the script tests. copia_demo <build folder> <root>: the demo built
# once for the test run (tests/support/demo-modelo.sh) copied under root, with
# the settings file VarneoDemo writes there, finding the databases made.
copia_demo() {
    cp -a "$1/demo-modelo/." "$2/"
    VARNEO_ROOT="$2" QT_QPA_PLATFORM=offscreen "$1/src/VarneoDemo" > /dev/null
}

# segura_arquivo <pid> <file>: true while the process holds the file open.
segura_arquivo() {
    local f
    for f in /proc/"$1"/fd/*; do
        [ "$(readlink "$f" 2>/dev/null)" = "$2" ] && return 0
    done
    return 1
}
