#!/usr/bin/env python3
"""Serves an endless chunked feed body on 127.0.0.1 as fast as the reader takes it:
   endless_feed_server.py PORT  (the measurement in feed_peak.cpp fetches http://127.0.0.1:PORT/)"""
import socket
import sys
import threading

CHUNK = b"<item><title>more</title></item>" + b" " * (64 * 1024 - 32)
FRAME = b"%x\r\n" % len(CHUNK) + CHUNK + b"\r\n"


def serve(conn):
    try:
        conn.recv(65536)
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/rss+xml\r\n"
                     b"Transfer-Encoding: chunked\r\n\r\n")
        while True:
            conn.sendall(FRAME)
    except OSError:
        pass
    finally:
        conn.close()


def main():
    server = socket.socket()
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", int(sys.argv[1])))
    server.listen()
    while True:
        conn, _ = server.accept()
        threading.Thread(target=serve, args=(conn,), daemon=True).start()


if __name__ == "__main__":
    main()
