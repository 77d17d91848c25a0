# Sourced by the window benchmarks: a private X server of 1280 x 1024 window pixels (SCALE device pixels
# each, GDK_SCALE=SCALE) on display DISPLAY_NUMBER, with openbox, a Japanese locale and no desktop
# services to wait for; DIR is a temporary folder, removed with the server when the script ends.
DIR=$(mktemp -d)
Xvfb ":$DISPLAY_NUMBER" -screen 0 "$((1280 * SCALE))x$((1024 * SCALE))x24" -nolisten tcp > /dev/null 2>&1 &
XVFB=$!
WM=
trap 'kill $WM $XVFB 2>/dev/null; rm -rf "$DIR"' EXIT
export DISPLAY=":$DISPLAY_NUMBER" NO_AT_BRIDGE=1 GTK_A11Y=none GSETTINGS_BACKEND=memory
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 GDK_SCALE="$SCALE"
sleep 1
XDG_CONFIG_HOME="$DIR/wm" openbox --sm-disable > /dev/null 2>&1 &
WM=$!
sleep 1
