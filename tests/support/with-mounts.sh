#!/usr/bin/env bash
# Runs a test that mounts small disks of its own (tmpfs): as root, directly; as another user,
# in a user and mount namespace of its own, as its root, where the system allows one, so
# that its disk rows run and are not skipped; otherwise as it is (those rows skip).
# Usage: with-mounts.sh COMMAND [ARGS...]
if [ "$(id -u)" -ne 0 ] && unshare --user --map-root-user --mount true 2> /dev/null; then
  exec unshare --user --map-root-user --mount "$@"
fi
exec "$@"
