# Where the 32-bit emulation keeps its parts; sourced with $root set to the project folder.
I386_CACHE=${JX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jx-poprawki}
I386_QEMU=$I386_CACHE/qemu-i386
I386_BUILD=$root/build/i386
