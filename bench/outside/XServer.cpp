/*
 * Takes the server's process id from the connection's socket, and adds up pixmap bytes by listing
 * every client's process id and asking about the clients whose id matches.
 */
#include "XServer.h"

#include "PeerProcess.h"

#ifdef TAVIMOR_HAVE_XRES
#include <X11/extensions/XRes.h>
#endif

XServer::XServer(Display* display) : m_display(display), m_pid(PeerPid(ConnectionNumber(display))) {}

double XServer::ClientPixmapMiB(pid_t client) const {
#ifdef TAVIMOR_HAVE_XRES
  int event = 0, error = 0;
  if (!XResQueryExtension(m_display, &event, &error)) return -1.0;
  XResClientIdSpec every{0, XRES_CLIENT_ID_PID_MASK};  // every client's process id
  long count = 0;
  XResClientIdValue* ids = nullptr;
  if (XResQueryClientIds(m_display, 1, &every, &count, &ids) != Success) return -1.0;
  double bytes = 0.0;
  bool bFound = false;
  for (long i = 0; i < count; ++i) {
    if (XResGetClientPid(&ids[i]) != client) continue;
    unsigned long clientBytes = 0;
    if (XResQueryClientPixmapBytes(m_display, ids[i].spec.client, &clientBytes)) {
      bytes += static_cast<double>(clientBytes);
      // Set by any answered query, even one of zero bytes, so 0 means a client without pixmaps and
      // -1 means no figure.
      bFound = true;
    }
  }
  XResClientIdsDestroy(count, ids);
  return bFound ? bytes / (1024.0 * 1024.0) : -1.0;
#else
  (void)client;
  return -1.0;
#endif
}
