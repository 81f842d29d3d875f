// Keeps the page's files so that it plays offline after its first visit. A cue file a host puts
// beside the page is kept once it has been played.
"use strict";

const Cache = "tovix-@TOVIX_WEB_VERSION@";
const Files = [
  "./",
  "index.html",
  "manifest.webmanifest",
  "icon.svg",
  "icon-192.png",
  "icon-512.png",
  "fonts/LiberationSerif-Regular.woff2",
  "fonts/DejaVuSans.woff2",
  "sounds/right.wav",
  "sounds/wrong.wav",
  "sounds/cheat.wav",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== Cache).map((name) => caches.delete(name)))),
  );
});

// The network first, so that a host's new files are seen; the cache when the network fails.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok && !event.request.headers.has("range")) {
          const copy = response.clone();
          caches.open(Cache).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true }).then((hit) => hit || Response.error())),
  );
});
