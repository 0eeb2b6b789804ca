#!/bin/sh
# Installs the scripted client's packages as its lock file pins them, once:
# after that the tests run offline.
set -e
cd "$(dirname "$0")"
if [ -f node_modules/.package-lock.json ] && [ ! package-lock.json -nt node_modules/.package-lock.json ]; then
  exit 0
fi
npm ci --no-audit --no-fund
