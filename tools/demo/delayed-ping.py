#!/usr/bin/env python3
"""Answers ping for the demo servers, each after its own delay (run as root).

    delayed-ping.py NAMESPACE=ADDRESS=DELAY_MS...

For each argument it opens, inside that network namespace, a raw ICMP socket bound to
ADDRESS and answers every echo request to ADDRESS with an echo reply DELAY_MS later. The
namespaces' own answers must be switched off (sysctl net.ipv4.icmp_echo_ignore_all=1): a
raw socket still receives the requests. This stands in for a delaying link (tc netem) on
kernels without the netem queueing discipline; it delays ping only, which is what the
latency measurement, the recommended servers and the best server of a country use.
"""

import ctypes
import heapq
import os
import selectors
import socket
import struct
import sys
import time

CLONE_NEWNET = 0x40000000
IP_FREEBIND = 15


def enter_namespace(name):
    libc = ctypes.CDLL(None, use_errno=True)
    fd = os.open("/run/netns/" + name, os.O_RDONLY)
    try:
        if libc.setns(fd, CLONE_NEWNET) != 0:
            raise OSError(ctypes.get_errno(), "setns " + name)
    finally:
        os.close(fd)


def checksum(data):
    if len(data) % 2:
        data += b"\0"
    total = sum(struct.unpack("!%dH" % (len(data) // 2), data))
    total = (total >> 16) + (total & 0xFFFF)
    total += total >> 16
    return ~total & 0xFFFF


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: delayed-ping.py NAMESPACE=ADDRESS=DELAY_MS...")
    original = os.open("/proc/self/ns/net", os.O_RDONLY)
    libc = ctypes.CDLL(None, use_errno=True)
    selector = selectors.DefaultSelector()
    for argument in sys.argv[1:]:
        namespace, address, delay = argument.split("=")
        enter_namespace(namespace)
        sock = socket.socket(socket.AF_INET, socket.SOCK_RAW, socket.IPPROTO_ICMP)
        # The address may not be there yet: the server's namespace is still being built.
        sock.setsockopt(socket.SOL_IP, IP_FREEBIND, 1)
        sock.bind((address, 0))
        sock.setblocking(False)
        selector.register(sock, selectors.EVENT_READ, int(delay) / 1000.0)
        libc.setns(original, CLONE_NEWNET)
    print("answering", flush=True)

    due = []  # (time, sequence, socket, reply, destination)
    sequence = 0
    while True:
        timeout = max(0.0, due[0][0] - time.monotonic()) if due else None
        for key, _ in selector.select(timeout):
            sock, delay = key.fileobj, key.data
            while True:
                try:
                    packet, (source, _) = sock.recvfrom(65535)
                except BlockingIOError:
                    break
                header = (packet[0] & 0x0F) * 4
                icmp = packet[header:]
                if len(icmp) < 8 or icmp[0] != 8 or icmp[1] != 0:
                    continue
                reply = bytearray(b"\0" + icmp[1:])
                reply[2:4] = b"\0\0"
                reply[2:4] = struct.pack("!H", checksum(bytes(reply)))
                sequence += 1
                heapq.heappush(due, (time.monotonic() + delay, sequence, sock, bytes(reply), source))
        now = time.monotonic()
        while due and due[0][0] <= now:
            _, _, sock, reply, destination = heapq.heappop(due)
            try:
                sock.sendto(reply, (destination, 0))
            except OSError:
                pass


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
