// Starts a program and measures, on the X server of $DISPLAY, the time until
// its first top-level window is mapped and until that window's centre is
// painted, then its peak memory; then ends it. Prints: mapped_ms painted_ms peak_kib
// Usage: map_timer <settle_ms> <program> [argument]...
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

long PeakKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// The colour of one pixel of a window, or -1 while it cannot be read.
long PixelAt(xcb_connection_t* x, xcb_window_t window, int16_t px, int16_t py) {
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, px, py, 1, 1, ~0u), nullptr);
  if (image == nullptr) return -1;
  uint32_t pixel = 0;
  std::memcpy(&pixel, xcb_get_image_data(image), 4);
  std::free(image);
  return pixel & 0xffffff;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <settle_ms> <program> [argument]...\n", argv[0]);
    return 2;
  }
  const int settleMs = std::atoi(argv[1]);
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no X server\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  xcb_window_t window = 0;
  while (window == 0) {
    xcb_generic_event_t* event = xcb_wait_for_event(x);
    if (event == nullptr) return 1;
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (!map->override_redirect) window = map->window;
    }
    std::free(event);
  }
  const double mapped = NowMs();
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
  const int16_t cx = geometry ? geometry->width / 2 : 0;
  const int16_t cy = geometry ? geometry->height / 2 : 0;
  std::free(geometry);
  // Unpainted, the window shows the black of the root window behind it.
  double painted = -1;
  for (int i = 0; i < 20000 && painted < 0; ++i) {
    const long pixel = PixelAt(x, window, cx, cy);
    if (pixel > 0) painted = NowMs();
    else usleep(200);
  }
  usleep(settleMs * 1000);
  const long peak = PeakKib(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  std::printf("%.2f %.2f %ld\n", mapped - start, painted < 0 ? -1.0 : painted - start, peak);
  xcb_disconnect(x);
  return 0;
}
