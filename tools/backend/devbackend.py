#!/usr/bin/env python3
"""Local development backend of the Varnel VPN service, on loopback, over HTTPS.

It plays the VPN service's API for development, the demo and the tests:

  POST /v3_2/accounts/validate        login check (Bearer key, JSON envelope reply)
  GET  /v3_1/private/accounts/<name>  account and WireGuard data (Basic authentication)
  GET  /v3/geoip                      the caller's address and its place (--geoip-map)
  GET  /feeds/serverinfo.xml          the XML server feed, read from a file on every request
  POST /api/feedback                  feedback (Bearer feedback key, multipart form data)
  GET  /v3_2/products                 tariff plans
  GET  /                              a small page (target of the internet check)

Everything it needs lives in one state folder (--dir): the development CA and the server
certificate (created when missing), the users file, the received feedback. Control
requests (only from loopback, like everything else here) change how it answers:

  POST /_control  {"path": "/v3/geoip", "mode": "slow", "delay_ms": 3000}
  modes: "normal", "slow" (answer normally after delay_ms), "fail" (HTTP status,
  default 500), "malformed" (a body that is not what the path should return),
  "empty" (empty body, status 200), "nul" (body with a NUL byte in the middle),
  "body" (the given "body" text with the given "status" and "content_type").
  POST /_control/reset               every path back to normal
  GET  /_control/feedback            the received feedback, as JSON

Every received feedback request is also kept as files under DIR/feedback/NNNN/:
headers.json, body.bin, parts.json (name, filename, headers and size of each part, in
order) and one file per part (part-N.bin).
"""

import argparse
import base64
import binascii
import email.parser
import email.policy
import json
import os
import secrets
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

DEFAULT_PORT = 18443
HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_FEED = os.path.join(HERE, "serverinfo.xml")

# Development keys of the default edition; a build writes its own into DIR/edition.json.
DEV_API_KEY = "devLOCALonly-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQ~~"
DEV_FEEDBACK_KEY = "$2y$10$devLocalOnlyFeedbackKeyAbcdefghijklmnopqrstuvwxyz0123"

DEFAULT_USERS = {
    "demo": {
        "password": "demo",
        "id": 1001,
        "status": "Active",
        "created": "2026-01-01 10:00:00",
        "updated": "2026-06-01 12:00:00",
        "wg_ip": "10.66.66.2",
    },
    "disabled": {
        "password": "disabled",
        "id": 1002,
        "status": "Disabled",
        "created": "2026-01-01 10:00:00",
        "updated": "2026-06-01 12:00:00",
        "wg_ip": "10.66.66.3",
    },
}

DEFAULT_GEOIP = {"iso_code": "DE", "city": "Berlin", "name": "dev-backend"}

PLANS = [
    {"id": 1, "name": "Monthly", "price": "9.99"},
    {"id": 2, "name": "Yearly", "price": "59.99"},
]


def log(text):
    sys.stderr.write("devbackend: %s\n" % text)
    sys.stderr.flush()


def run_openssl(args, cwd):
    result = subprocess.run(["openssl"] + args, cwd=cwd, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit("devbackend: openssl %s failed: %s" % (args[0], result.stderr))


def ensure_certificates(state_dir):
    """Creates the development CA and the loopback server certificate when missing."""
    ca_key = os.path.join(state_dir, "dev-ca.key")
    ca_cert = os.path.join(state_dir, "dev-ca.pem")
    key = os.path.join(state_dir, "server.key")
    cert = os.path.join(state_dir, "server.pem")
    if not (os.path.exists(ca_key) and os.path.exists(ca_cert)):
        log("creating the development CA in %s" % state_dir)
        run_openssl(["ecparam", "-name", "prime256v1", "-genkey", "-noout", "-out", ca_key],
                    state_dir)
        os.chmod(ca_key, 0o600)
        run_openssl(["req", "-x509", "-new", "-key", ca_key, "-sha256", "-days", "3650",
                     "-subj", "/CN=Varnel VPN development CA (test only)", "-out", ca_cert,
                     "-addext", "basicConstraints=critical,CA:TRUE",
                     "-addext", "keyUsage=critical,keyCertSign,cRLSign"], state_dir)
        for stale in (key, cert):
            if os.path.exists(stale):
                os.remove(stale)
    if not (os.path.exists(key) and os.path.exists(cert)):
        log("creating the loopback server certificate")
        csr = os.path.join(state_dir, "server.csr")
        ext = os.path.join(state_dir, "server.ext")
        run_openssl(["ecparam", "-name", "prime256v1", "-genkey", "-noout", "-out", key],
                    state_dir)
        os.chmod(key, 0o600)
        run_openssl(["req", "-new", "-key", key, "-subj", "/CN=localhost", "-out", csr],
                    state_dir)
        with open(ext, "w") as f:
            f.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n"
                    "extendedKeyUsage=serverAuth\n"
                    "basicConstraints=CA:FALSE\n")
        run_openssl(["x509", "-req", "-in", csr, "-CA", ca_cert, "-CAkey", ca_key,
                     "-CAcreateserial", "-days", "825", "-sha256", "-extfile", ext,
                     "-out", cert], state_dir)
        os.remove(csr)
        os.remove(ext)
    return ca_cert, cert, key


def load_json(path, default):
    if path and os.path.exists(path):
        with open(path) as f:
            return json.load(f)
    return default


class Backend:
    def __init__(self, args):
        self.state_dir = os.path.abspath(args.dir)
        self.feed_path = os.path.abspath(args.feed)
        edition = load_json(os.path.join(self.state_dir, "edition.json"), {})
        self.api_key = args.api_key or edition.get("api_key") or DEV_API_KEY
        self.feedback_key = (args.feedback_key or edition.get("feedback_key")
                             or DEV_FEEDBACK_KEY)
        users_path = os.path.join(self.state_dir, "users.json")
        if not os.path.exists(users_path):
            users = {}
            for name, user in DEFAULT_USERS.items():
                user = dict(user)
                user["wg_private_key"] = base64.b64encode(secrets.token_bytes(32)).decode()
                user["wg_public_key"] = base64.b64encode(secrets.token_bytes(32)).decode()
                users[name] = user
            with open(users_path, "w") as f:
                json.dump(users, f, indent=2)
            os.chmod(users_path, 0o600)
        self.users = load_json(users_path, {})
        self.geoip = dict(DEFAULT_GEOIP)
        self.geoip.update(load_json(args.geoip, {}))
        # Per caller address: {"ADDRESS": {"iso_code": ..., "city": ...}, ...}.
        self.geoip_map = load_json(args.geoip_map, {})
        self.controls = {}
        self.lock = threading.Lock()
        self.feedback_dir = os.path.join(self.state_dir, "feedback")
        os.makedirs(self.feedback_dir, exist_ok=True)
        for mode in args.mode or []:
            path, _, rest = mode.partition("=")
            name, _, delay = rest.partition(":")
            self.controls[path] = {"mode": name, "delay_ms": int(delay or 0)}

    def control_for(self, path):
        with self.lock:
            for prefix, control in self.controls.items():
                if path == prefix or path.startswith(prefix.rstrip("/") + "/"):
                    return dict(control)
        return {"mode": "normal"}

    def store_feedback(self, headers, body, parts):
        with self.lock:
            number = len(os.listdir(self.feedback_dir)) + 1
            folder = os.path.join(self.feedback_dir, "%04d" % number)
            os.makedirs(folder)
        with open(os.path.join(folder, "headers.json"), "w") as f:
            json.dump(headers, f, indent=2)
        with open(os.path.join(folder, "body.bin"), "wb") as f:
            f.write(body)
        summary = []
        for index, part in enumerate(parts, 1):
            with open(os.path.join(folder, "part-%d.bin" % index), "wb") as f:
                f.write(part["body"])
            summary.append({k: v for k, v in part.items() if k != "body"})
        with open(os.path.join(folder, "parts.json"), "w") as f:
            json.dump(summary, f, indent=2)
        return folder


def parse_multipart(content_type, body):
    """Splits a multipart body into its parts, keeping every part's raw headers."""
    parsed = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + content_type.encode("latin-1") + b"\r\n\r\n" + body)
    if not parsed.is_multipart():
        return None
    parts = []
    for part in parsed.iter_parts():
        disposition = part.get("Content-Disposition", "")
        params = dict(part.get_params(header="content-disposition") or [])
        parts.append({
            "headers": [[k, str(v)] for k, v in part.items()],
            "disposition": str(disposition),
            "name": params.get("name"),
            "filename": params.get("filename"),
            "size": len(part.get_payload(decode=True) or b""),
            "body": part.get_payload(decode=True) or b"",
        })
    return parts


class Handler(BaseHTTPRequestHandler):
    server_version = "VarnelDevBackend/1.0"
    protocol_version = "HTTP/1.1"

    @property
    def backend(self):
        return self.server.backend

    def log_message(self, fmt, *args):
        if self.server.verbose:
            log("%s %s" % (self.address_string(), fmt % args))

    def send(self, status, body, content_type="application/json"):
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def send_json(self, status, value):
        self.send(status, json.dumps(value))

    def envelope(self, status, success, message, code=0):
        self.send_json(status, {"success": success, "message": message, "code": code})

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def bearer_ok(self, key):
        return self.headers.get("Authorization", "") == "Bearer " + key

    def apply_control(self, path):
        """Answers by the control of this path; true when the request has been answered."""
        control = self.backend.control_for(path)
        mode = control.get("mode", "normal")
        delay = control.get("delay_ms", 0)
        if mode == "slow" or delay:
            time.sleep(delay / 1000.0)
        if mode == "fail":
            self.send_json(control.get("status", 500),
                           {"success": False, "message": "Internal error", "code": 500})
            return True
        if mode == "malformed":
            if path.endswith(".xml"):
                self.send(200, '<?xml version="1.0"?><servers><server ip="10.0.0.1" '
                               'country="de" visible="1"', "application/xml")
            else:
                self.send(200, '{"success": true, "data": {"id": ', "application/json")
            return True
        if mode == "empty":
            self.send(200, b"")
            return True
        if mode == "nul":
            self.send(200, self.normal_body(path).replace(b"</server>", b"</server>\0", 1)
                      if path.endswith(".xml") else b'{"data": {}}\0garbage')
            return True
        if mode == "body":
            self.send(control.get("status", 200), control.get("body", ""),
                      control.get("content_type", "application/json"))
            return True
        return False

    def normal_body(self, path):
        if path.endswith(".xml"):
            with open(self.backend.feed_path, "rb") as f:
                return f.read()
        return b""

    # GET ---------------------------------------------------------------------------------
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        path = url.path
        if path == "/_control/feedback":
            return self.list_feedback()
        if self.apply_control(path):
            return
        if path == "/v3/geoip":
            data = dict(self.backend.geoip)
            data.update(self.backend.geoip_map.get(self.client_address[0], {}))
            data.setdefault("ip", self.client_address[0])
            return self.send_json(200, {"data": data})
        if path == "/feeds/serverinfo.xml":
            try:
                return self.send(200, self.normal_body(path), "application/xml")
            except OSError:
                return self.send(404, b"no feed file", "text/plain")
        prefix = "/v3_1/private/accounts/"
        if path.startswith(prefix):
            return self.private_account(urllib.parse.unquote(path[len(prefix):]))
        if path == "/v3_2/products":
            return self.send_json(200, {"data": PLANS})
        if path == "/":
            return self.send(200, "<html><body>Varnel VPN development backend</body></html>",
                             "text/html")
        self.send_json(404, {"success": False, "message": "Not found", "code": 404})

    def do_HEAD(self):
        self.do_GET()

    def private_account(self, login):
        auth = self.headers.get("Authorization", "")
        user = None
        if auth.startswith("Basic "):
            try:
                decoded = base64.b64decode(auth[6:], validate=True).decode("utf-8")
                name, _, password = decoded.partition(":")
                candidate = self.backend.users.get(name)
                if candidate and candidate["password"] == password and name == login:
                    user = dict(candidate, username=name)
            except (binascii.Error, UnicodeDecodeError):
                user = None
        if user is None:
            return self.send_json(401, {"success": False, "message": "Unauthorized",
                                        "code": 401})
        data = {k: user[k] for k in ("id", "username", "status", "updated", "created",
                                     "wg_ip", "wg_private_key", "wg_public_key")}
        self.send_json(200, {"data": data})

    def list_feedback(self):
        folder = self.backend.feedback_dir
        result = []
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name, "parts.json")) as f:
                result.append({"folder": os.path.join(folder, name), "parts": json.load(f)})
        self.send_json(200, result)

    # POST --------------------------------------------------------------------------------
    def do_POST(self):
        path = urllib.parse.urlsplit(self.path).path
        body = self.read_body()
        if path == "/_control":
            return self.set_control(body)
        if path == "/_control/reset":
            with self.backend.lock:
                self.backend.controls.clear()
            return self.send_json(200, {"success": True})
        if self.apply_control(path):
            return
        if path == "/v3_2/accounts/validate":
            return self.validate(body)
        if path == "/api/feedback":
            return self.feedback(body)
        self.send_json(404, {"success": False, "message": "Not found", "code": 404})

    def set_control(self, body):
        try:
            control = json.loads(body)
            path = control.pop("path")
        except (ValueError, KeyError, AttributeError):
            return self.send_json(400, {"success": False, "message": "Bad control"})
        with self.backend.lock:
            self.backend.controls[path] = control
        self.send_json(200, {"success": True})

    def validate(self, body):
        if not self.bearer_ok(self.backend.api_key):
            return self.envelope(403, False, "Invalid API key.", 403)
        try:
            request = json.loads(body)
            name = request["username"]
            password = request["password"]
        except (ValueError, KeyError, TypeError):
            return self.envelope(400, False, "Bad request.", 400)
        user = self.backend.users.get(name) if isinstance(name, str) else None
        if user is None or user["password"] != password:
            return self.envelope(401, False, "Invalid username or password.", 401)
        if user["status"] == "Disabled":
            return self.envelope(200, False, "Account is disabled.", 1)
        self.envelope(200, True, "success", 0)

    def feedback(self, body):
        if not self.bearer_ok(self.backend.feedback_key):
            return self.envelope(403, False, "Invalid feedback key.", 403)
        parts = parse_multipart(self.headers.get("Content-Type", ""), body)
        if parts is None:
            return self.envelope(400, False, "Expected multipart form data.", 400)
        headers = [[k, v] for k, v in self.headers.items()]
        folder = self.backend.store_feedback(headers, body, parts)
        log("feedback stored in %s" % folder)
        self.envelope(200, True, "success", 0)


def main():
    parser = argparse.ArgumentParser(
        description="Varnel VPN development backend (HTTPS on loopback).")
    parser.add_argument("--dir", default=os.path.join(os.getcwd(), "build", "dev-backend"),
                        help="state folder: CA, certificates, users, received feedback "
                             "(default: build/dev-backend)")
    parser.add_argument("--port", type=int, default=DEFAULT_PORT,
                        help="TCP port on 127.0.0.1 (0 picks a free port; default %d)"
                             % DEFAULT_PORT)
    parser.add_argument("--feed", default=DEFAULT_FEED,
                        help="XML server feed file, read on every request")
    parser.add_argument("--geoip", help="JSON file with the GeoIP answer's members")
    parser.add_argument("--geoip-map", metavar="FILE",
                        help="JSON file mapping a caller's address to the GeoIP members "
                             "that differ for it")
    parser.add_argument("--listen", default="127.0.0.1",
                        help="address to listen on (default 127.0.0.1; the certificate "
                             "names 127.0.0.1 and localhost only)")
    parser.add_argument("--api-key", help="Bearer key of the login request")
    parser.add_argument("--feedback-key", help="Bearer key of the feedback request")
    parser.add_argument("--mode", action="append", metavar="PATH=MODE[:DELAY_MS]",
                        help="start with a control, e.g. /v3/geoip=slow:3000")
    parser.add_argument("--init-only", action="store_true",
                        help="create the state folder and the certificates, then leave")
    parser.add_argument("--verbose", action="store_true", help="log every request")
    args = parser.parse_args()

    os.makedirs(args.dir, exist_ok=True)
    ca_cert, cert, key = ensure_certificates(os.path.abspath(args.dir))
    backend = Backend(args)
    if args.init_only:
        print(ca_cert)
        return

    server = ThreadingHTTPServer((args.listen, args.port), Handler)
    server.daemon_threads = True
    server.backend = backend
    server.verbose = args.verbose
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    # The handshake runs in the request's thread, so a silent client cannot stall accept().
    server.socket = context.wrap_socket(server.socket, server_side=True,
                                        do_handshake_on_connect=False)
    port = server.server_address[1]
    print("listening on %s:%d" % (args.listen, port), flush=True)
    log("CA certificate: %s" % ca_cert)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
