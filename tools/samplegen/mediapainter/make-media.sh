#!/bin/sh
# Remakes the media of the sample tests in samples/: the picture and the sound are drawn and
# written by examiner_samplepainter, the video is encoded from its frames with GStreamer
# (gstreamer1.0-tools and the good plugins: VP8 in WebM).
#
#   cmake -S . -B build -DEXAMINER_TOOLS=ON && cmake --build build --target examiner_samplepainter
#   tools/samplegen/mediapainter/make-media.sh build
set -eu
build=${1:-build}
root=$(cd "$(dirname "$0")/../../.." && pwd)
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
"$build/tools/samplegen/mediapainter/examiner_samplepainter" "$root/samples" "$frames"
gst-launch-1.0 -q multifilesrc location="$frames/frame-%03d.png" index=0 \
    caps="image/png,framerate=10/1" ! pngdec ! videoconvert ! \
    vp8enc target-bitrate=96000 keyframe-max-dist=50 deadline=0 ! webmmux ! \
    filesink location="$root/samples/География/Материалы/день-и-ночь.webm"
