# A WebSocket client of vpn-service for tests that act as another user: prints
# "connected" or "refused" after the handshake, then every text message as "line TEXT"
# (a line end written as backslash and n); each line on standard input is sent as one message, except
# "@listen", which opens a listening TCP socket on 127.0.0.1 and prints "listening PORT".
# Arguments: service port, local address to bind ("" for none), 1 to wait for one input
# line between connecting and the handshake.
import os, select, socket, sys
port = int(sys.argv[1]); bind = sys.argv[2]; wait = sys.argv[3] == '1'
def out(*a):
    print(*a, flush=True)
s = socket.socket()
if bind:
    s.bind((bind, 0))
    out('bound', s.getsockname()[1])
s.connect(('127.0.0.1', port))
pending = b''
def input_lines():
    # Unbuffered: select() must see every line that is not yet handled.
    global pending
    data = os.read(0, 65536)
    if not data:
        return None
    pending += data
    *lines, pending = pending.split(b'\n')
    return [line.decode() for line in lines]
if wait:
    while input_lines() == []:
        pass
s.sendall(b'GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n'
          b'Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n')
buf = b''
s.settimeout(10)
try:
    while b'\r\n\r\n' not in buf:
        d = s.recv(4096)
        if not d:
            break
        buf += d
except Exception:
    pass
if not buf.startswith(b'HTTP/1.1 101'):
    out('refused'); sys.exit(0)
out('connected')
s.settimeout(None)
buf = buf.split(b'\r\n\r\n', 1)[1]
listeners = []
def frame(text):
    p = text.encode()
    h = bytes([0x81])
    n = len(p)
    if n < 126: h += bytes([0x80 | n])
    else: h += bytes([0x80 | 126]) + n.to_bytes(2, 'big')
    m = os.urandom(4)
    return h + m + bytes(b ^ m[i % 4] for i, b in enumerate(p))
while True:
    r, _, _ = select.select([s, sys.stdin], [], [])
    if sys.stdin in r:
        lines = input_lines()
        if lines is None:
            sys.exit(0)
        for line in lines:
            if line == '@listen':
                l = socket.socket(); l.bind(('127.0.0.1', 0)); l.listen(1); listeners.append(l)
                out('listening', l.getsockname()[1])
            else:
                s.sendall(frame(line))
    if s in r:
        d = s.recv(65536)
        if not d:
            out('closed'); sys.exit(0)
        buf += d
        while len(buf) >= 2:
            n = buf[1] & 0x7f; off = 2
            if n == 126:
                if len(buf) < 4: break
                n = int.from_bytes(buf[2:4], 'big'); off = 4
            elif n == 127:
                if len(buf) < 10: break
                n = int.from_bytes(buf[2:10], 'big'); off = 10
            if len(buf) < off + n: break
            op = buf[0] & 0x0f; payload = buf[off:off + n]; buf = buf[off + n:]
            if op == 1:
                out('line', payload.decode().replace('\n', '\\n'))
            elif op == 8:
                out('closed'); sys.exit(0)
