# Installs the Debian packages the build needs when any is missing, builds,
# and checks what the compiler does not. Sourced by run.sh and test.sh.
EDSAC_PACKAGES=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  fonts-liberation  # the lettering tools/panel_art draws; the tests and make_docs use fonts/ only
  poppler-utils
  dpkg-dev  # dpkg-buildflags: the hardening flags; dpkg-shlibdeps for cpack -G DEB
  lintian desktop-file-utils appstream shared-mime-info  # the package's checks in tests/install
  clang-format  # the layout check; Debian 12's is version 14, the one .clang-format is written for
)

# Everything these functions say goes to standard error: standard output is
# the program's (`./run.sh --headless TAPE > out` holds the paper alone).
edsac_ensure_packages() {
  local missing=()
  local p
  for p in "${EDSAC_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages: ${missing[*]}; as root, run: apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 100
    fi
    sudo="sudo"
  fi
  echo "Installing missing packages: ${missing[*]}" >&2
  if ! { $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >&2; then
    echo "Could not install: ${missing[*]}; as root, run: apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 100
  fi
}

edsac_build() {  # edsac_build DIR [cmake args...]; EDSAC_TARGETS: the targets to build, else all
  local dir=$1; shift
  local targets=()
  [ -n "${EDSAC_TARGETS:-}" ] && read -ra targets <<<"$EDSAC_TARGETS" && targets=(--target "${targets[@]}")
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)" "${targets[@]}" >&2
}

# Every C++ file in src/, tests/, bench/ and tools/ laid out as .clang-format
# says. There is no way round it: a file out of layout fails the check.
edsac_check_format() {
  local files=()
  mapfile -d '' files < <(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
  if ! clang-format --style=file --dry-run --Werror "${files[@]}"; then
    echo "The files named above are not laid out as .clang-format says." >&2
    echo "Lay them out with: clang-format -i FILE...   (clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -1))" >&2
    return 1
  fi
}

# The machine's library links no audio library, by any path: only the
# programs that play sound link src/sound. The session links no Qt.
edsac_check_core_links() {  # edsac_check_core_links BUILD_DIR
  local graph=$1/link-graph/graph.dot
  mkdir -p "$1/link-graph"
  cmake --graphviz="$graph" "$1" >/dev/null
  cmake -DGRAPH="$graph" -DFROM=edsac_core "-DFORBIDDEN=SDL2::SDL2;ALSA::ALSA" -P tools/check_link_graph.cmake
  # The debugging session is every front end's, the browser's among them:
  # plain C++, reaching no Qt by any link and including none of its headers.
  cmake -DGRAPH="$graph" -DFROM=edsac_session "-DFORBIDDEN=Qt6::Core;Qt6::Gui;Qt6::Widgets" \
    -P tools/check_link_graph.cmake
  local qt
  qt=$(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' src/core src/session || true)
  if [ -n "$qt" ]; then
    echo "These files of the machine or the session include Qt: $qt" >&2
    return 1
  fi
}
