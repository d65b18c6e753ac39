// Process start, Windows argument splitting, Wine paths, the instance lock and autostart.
