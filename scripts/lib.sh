# Shared by scripts/test and scripts/demo.

# Starts Xvfb on a free display number and exports DISPLAY; XVFB_PID names the server.
start_xvfb() {
  local n=90
  while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
  Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -e /tmp/.X11-unix/X$n ] && break
    sleep 0.1
  done
  export DISPLAY=:$n
}

# Stops the persistent wineserver of every Windows build tree.
stop_wineservers() {
  local t
  for t in build/win64 build/win32; do
    if [ -d "$t/wineprefix" ]; then
      WINEPREFIX="$PWD/$t/wineprefix" /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
    fi
  done
}
