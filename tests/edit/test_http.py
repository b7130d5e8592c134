#!/usr/bin/env python3
"""gstz edit at the HTTP level: the token, the Host and Origin rules, the headers of every
answer, the fixed routes, the body limit, slow and many clients, saving and its conflicts, and
the end by a signal. Every request goes to 127.0.0.1; every loop is bounded."""

import errno
import http.client
import json
import os
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

GSTZ = os.environ.get('GSTZ', 'gstz')
EXAMPLE = os.environ.get('EXAMPLE', '')
CSP = ("default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
       "connect-src 'self'; form-action 'none'; frame-ancestors 'none'")
TIMEOUT = 60  # seconds a test waits for an answer at most: far above any normal one


class Editor:
    """gstz edit FILE, started with the environment @p env; stopped by stop()."""

    def __init__(self, path, args=('--no-browser',), env=None, wrap=()):
        self.wrapped = bool(wrap)
        # The messages in English, as the sources write them, whatever the machine's locale.
        env = dict(env or os.environ, LC_ALL='C.UTF-8', LANG='C.UTF-8', LANGUAGE='')
        if wrap:
            # LeakSanitizer cannot run under a tracer.
            env['ASAN_OPTIONS'] = env.get('ASAN_OPTIONS', '') + ':detect_leaks=0'

        self.process = subprocess.Popen([*wrap, GSTZ, 'edit', path, *args],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
        self.url = self.process.stdout.readline().decode().strip()
        if not self.url:
            raise RuntimeError('gstz edit printed no address: '
                               + self.process.stderr.read().decode())
        self.port = int(self.url.split(':')[2].split('/')[0])
        self.token = self.url.split('token=')[1]
        self.origin = 'http://127.0.0.1:%d' % self.port
        self.cookie = 'gstz_edit_%d=%s' % (self.port, self.token)

    def request(self, method, path, body=None, headers=None, host=None, cookie=True,
                origin=True):
        connection = http.client.HTTPConnection('127.0.0.1', self.port, timeout=TIMEOUT)
        connection.putrequest(method, path, skip_host=True, skip_accept_encoding=True)
        sent = {'Host': host if host is not None else '127.0.0.1:%d' % self.port}
        if cookie:
            sent['Cookie'] = self.cookie
        if origin and method == 'POST':
            sent['Origin'] = self.origin
        sent.update(headers or {})
        if body is not None:
            sent['Content-Length'] = str(len(body))
        for name, value in sent.items():
            if value is not None:
                connection.putheader(name, value)
        connection.endheaders(body)
        response = connection.getresponse()
        data = response.read()
        connection.close()
        return response.status, response.headers, data

    def stop(self, sig=signal.SIGTERM):
        if self.process.poll() is None:
            pid = self.process.pid
            if self.wrapped:
                # The signal goes to gstz, not to the program it runs under, which then ends
                # with gstz's exit code.
                with open('/proc/%d/task/%d/children' % (pid, pid)) as f:
                    pid = int(f.read().split()[0])
            os.kill(pid, sig)
        code = self.process.wait(timeout=TIMEOUT)
        self.process.stdout.close()
        self.process.stderr.close()
        return code


def example_text():
    with open(EXAMPLE, 'rb') as f:
        return f.read()


def path_text(steps):
    """The text of a place given as steps, in the form of a finding's path: names joined by
    dots, a name that holds a character of the form quoted in brackets, an item's position in
    brackets, and "[]" for the any item of a pattern."""
    text = ''
    for step in steps:
        name = step[0]
        if not name or any(c in '.[]"\\' or c.isspace() for c in name):
            text += '["' + name.replace('\\', '\\\\').replace('"', '\\"') + '"]'
        else:
            text += ('.' if text else '') + name
        if len(step) > 1:
            text += '[%s]' % (step[1] or '')
    return text


def any_item(steps):
    """The pattern of any item of the list at @p steps."""
    return steps[:-1] + [[steps[-1][0], 0]]


class EditHttp(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.dir.name, 'declaration.json')
        with open(self.path, 'wb') as f:
            f.write(example_text())
        self.editor = Editor(self.path)

    def tearDown(self):
        self.assertEqual(self.editor.stop(), 0)
        self.dir.cleanup()

    def test_token(self):
        e = self.editor
        wrong = ('0' if e.token[0] != '0' else '1') + e.token[1:]
        rows = [
            # (what, path, cookie sent, status)
            ('no token', '/api/form', None, 403),
            ('a wrong token', '/api/form?token=' + wrong, None, 403),
            ('a shorter token', '/api/form?token=' + e.token[:-1], None, 403),
            ('the token', '/?token=' + e.token, None, 200),
            ('the cookie', '/api/form', e.cookie, 200),
            ('a wrong cookie', '/api/form', 'gstz_edit_%d=%s' % (e.port, wrong), 403),
            ('the cookie of another port', '/api/form', 'gstz_edit_%d=%s' % (e.port + 1, e.token),
             403),
            ('the page without a token', '/', None, 403),
            ('the script without a token', '/edit.js', None, 403),
        ]
        for what, path, cookie, status in rows:
            with self.subTest(what):
                got, headers, _ = e.request('GET', path, cookie=False,
                                            headers={'Cookie': cookie})
                self.assertEqual(got, status)
        self.assertEqual(len(e.token), 32, '128 bits as hex')
        _, headers, _ = e.request('GET', '/?token=' + e.token, cookie=False)
        cookie = headers['Set-Cookie']
        self.assertTrue(cookie.startswith(e.cookie + ';'), cookie)
        for attribute in ('HttpOnly', 'SameSite=Strict', 'Path=/'):
            self.assertIn(attribute, [a.strip() for a in cookie.split(';')])

    def test_host(self):
        e = self.editor
        rows = [
            ('127.0.0.1', '127.0.0.1:%d' % e.port, 200),
            ('localhost', 'localhost:%d' % e.port, 200),
            ('another name (DNS rebinding)', 'attacker.example:%d' % e.port, 421),
            ('no port', '127.0.0.1', 421),
            ('another port', '127.0.0.1:%d' % (e.port + 1), 421),
            ('a name that ends like it', 'x127.0.0.1:%d' % e.port, 421),
            ('none', '', 421),
        ]
        for what, host, status in rows:
            with self.subTest(what):
                self.assertEqual(e.request('GET', '/api/form', host=host)[0], status)

    def test_origin(self):
        e = self.editor
        body = example_text()
        rows = [
            ('its own', e.origin, 200),
            ('localhost, asked as localhost', 'http://localhost:%d' % e.port, 200),
            ('none', None, 403),
            ('another site', 'https://attacker.example', 403),
            ('another port', 'http://127.0.0.1:%d' % (e.port + 1), 403),
            ('null (a file, a sandbox)', 'null', 403),
        ]
        for what, origin, status in rows:
            with self.subTest(what):
                host = 'localhost:%d' % e.port if 'localhost' in what else None
                got = e.request('POST', '/api/check', body, host=host, origin=False,
                                headers={'Origin': origin})[0]
                self.assertEqual(got, status)

    def test_headers_and_page(self):
        e = self.editor
        rows = [('GET', '/?token=' + e.token, 'text/html'), ('GET', '/edit.js', 'text/javascript'),
                ('GET', '/edit.css', 'text/css'), ('GET', '/api/form', 'application/json'),
                ('POST', '/api/check', 'application/json'), ('GET', '/nothing', 'text/plain'),
                ('GET', '/../../etc/passwd', 'text/plain')]
        for method, path, kind in rows:
            with self.subTest(path):
                _, headers, body = e.request(method, path, example_text()
                                             if method == 'POST' else None)
                self.assertEqual(headers['Content-Security-Policy'], CSP)
                self.assertEqual(headers['X-Content-Type-Options'], 'nosniff')
                self.assertEqual(headers['Referrer-Policy'], 'no-referrer')
                self.assertTrue(headers['Content-Type'].startswith(kind), headers['Content-Type'])
        # Without a token too.
        _, headers, _ = e.request('GET', '/', cookie=False)
        self.assertEqual(headers['Content-Security-Policy'], CSP)
        page = e.request('GET', '/')[2].decode()
        self.assertNotRegex(page, r'<script(?![^>]*\bsrc=)', 'no inline script')
        self.assertNotRegex(page, r'\son[a-z]+=', 'no inline handler')
        self.assertNotRegex(page, r'\sstyle=', 'no inline style')
        self.assertNotRegex(page, r'(src|href)="(https?:)?//', 'nothing from elsewhere')
        style = e.request('GET', '/edit.css')[2].decode()
        self.assertNotIn('url(', style, 'no font or image from anywhere')
        self.assertNotIn('@import', style)
        script = e.request('GET', '/edit.js')[2].decode()
        self.assertNotIn('innerHTML', script)
        self.assertNotIn('outerHTML', script)
        self.assertNotIn('insertAdjacentHTML', script)

    def test_report_of_what_the_page_shows(self):
        e = self.editor
        draft = json.loads(example_text())
        draft['E21']['Vorsatz']['AbsName'] = {'value': 'Geprüfte <b>GmbH</b>'}
        self.assertEqual(e.request('POST', '/api/check', json.dumps(draft).encode())[0], 200)
        status, headers, page = e.request('GET', '/report')
        self.assertEqual(status, 200)
        self.assertIn('Geprüfte &lt;b&gt;GmbH&lt;/b&gt;', page.decode())
        policy = headers.get_all('Content-Security-Policy')
        self.assertEqual(len(policy), 1, policy)
        self.assertNotIn('script', policy[0])
        self.assertIn("default-src 'none'", policy[0])

    def test_xml_download(self):
        e = self.editor
        status, headers, xml = e.request('POST', '/api/xml', example_text())
        self.assertEqual(status, 200)
        self.assertTrue(headers['Content-Disposition'].startswith('attachment'))
        self.assertEqual(xml, subprocess.run([GSTZ, 'xml', EXAMPLE], capture_output=True).stdout)
        draft = json.loads(example_text())
        draft['E21']['Vorsatz']['AbsOrt'] = {'value': 'x' * 30}
        status, _, answer = e.request('POST', '/api/xml', json.dumps(draft).encode())
        self.assertEqual(status, 409)
        self.assertEqual([f['path'] for f in json.loads(answer)['findings']],
                         ['E21.Vorsatz.AbsOrt'])

    def test_finding_labels(self):
        """A finding has the label of the field it is at, as the form labels it; a key the
        declaration does not know has none, quoted in its path or not (not its record's)."""
        e = self.editor
        labels = {f['path']: f['label']
                  for f in json.loads(e.request('GET', '/api/form')[2])['fields']}
        rows = [
            # (what, the record, the key set in it, the finding's path, its label)
            ('a field', ('Vorsatz',), 'AbsOrt', 'E21.Vorsatz.AbsOrt',
             labels['E21.Vorsatz.AbsOrt']),
            ("a part's field", ('GewSt1D_BS_Array', 0, 'BS'), 'E4101009',
             'E21.GewSt1D_BS_Array[1].BS.E4101009', labels['E21.GewSt1D_BS_Array[].BS.E4101009']),
            ('an unknown key', ('Vorsatz',), 'Unknown', 'E21.Vorsatz.Unknown', ''),
            ('an unknown key quoted', ('Vorsatz',), 'a.b', 'E21.Vorsatz["a.b"]', ''),
            ('an unknown key with brackets', ('GewSt1D',), 'x[1]', 'E21.GewSt1D["x[1]"]', ''),
        ]
        self.assertTrue(all(row[4] for row in rows[:2]), 'the form labels both fields')
        for what, record, key, path, label in rows:
            with self.subTest(what):
                draft = json.loads(example_text())
                at = draft['E21']
                for step in record:
                    at = at[step]
                at[key] = {'value': 'x' * 30}
                status, _, answer = e.request('POST', '/api/check', json.dumps(draft).encode())
                self.assertEqual(status, 200)
                found = [f for f in json.loads(answer)['findings'] if f['path'] == path]
                self.assertTrue(found, answer)
                self.assertEqual([f['label'] for f in found], [label] * len(found))

    def test_places_in_the_form(self):
        """Each field, section and part column has its place as steps, which give back its
        path; the members the parts table reads by name are the form's own fields."""
        e = self.editor
        form = json.loads(e.request('GET', '/api/form')[2])
        for what, items in (('a field', form['fields']), ('a section', form['sections']),
                            ('a part column', [c for c in form['partColumns'] if 'path' in c])):
            for item in items:
                with self.subTest(what, path=item['path']):
                    self.assertEqual(path_text(item['steps']), item['path'])
        kinds = {path_text(f['steps']): f['kind'] for f in form['fields']}
        names = form['names']
        parts = names['parts']
        self.assertEqual(kinds.get(path_text(parts)), 'list')
        self.assertIn(path_text(parts), [s['path'] for s in form['sections']])
        part = any_item(parts)
        number = path_text(part + [[names['partNumber']]])
        self.assertEqual(kinds.get(number), 'number')
        self.assertEqual(form['partColumns'][0]['field'], number)
        scales = part + names['partScales']
        self.assertEqual(kinds.get(path_text(scales)), 'list')
        item = any_item(scales)
        self.assertEqual(kinds.get(path_text(item + [[names['scaleIndex']]])), 'enumeration')
        figure = path_text(item + [[names['scaleFigure']]])
        self.assertEqual(kinds.get(figure), 'figure')
        self.assertEqual({c['field'] for c in form['partColumns'] if 'scale' in c}, {figure})

    def test_places_of_findings(self):
        """Each finding has its place as steps, which give back its path, and where it lies in a
        part that part's position, and in a part's scale item that item's."""
        e = self.editor

        def set_value(*steps, value='x' * 300):
            def change(root):
                for step in steps[:-1]:
                    root = root[step]
                root[steps[-1]] = {'value': value}
            return change

        def replace(*steps, value):
            def change(root):
                for step in steps[:-1]:
                    root = root[step]
                root[steps[-1]] = value
            return change
        scale = ('GewSt1D_BS_Array', 2, 'BS', 'Zerl_MS', 'Zerl_Array', 0, 'E4101003')
        rows = [
            # (what, the change, the finding's path, its part, its scale item)
            ('a field outside the parts', set_value('Vorsatz', 'AbsOrt'), 'E21.Vorsatz.AbsOrt',
             None, None),
            ("a part's field", set_value('GewSt1D_BS_Array', 1, 'BS', 'E4101002'),
             'E21.GewSt1D_BS_Array[2].BS.E4101002', 2, None),
            ("a figure of a part's scale item", set_value(*scale, value='12x'),
             'E21.GewSt1D_BS_Array[3].BS.Zerl_MS.Zerl_Array[1].E4101003', 3, 1),
            ("a part's scales no list", replace(*scale[:5], value={}),
             'E21.GewSt1D_BS_Array[3].BS.Zerl_MS.Zerl_Array', 3, None),
            ('an unknown key in a part, quoted', set_value('GewSt1D_BS_Array', 0, 'a.b'),
             'E21.GewSt1D_BS_Array[1]["a.b"]', 1, None),
            ('the parts no list', replace('GewSt1D_BS_Array', value={}),
             'E21.GewSt1D_BS_Array', None, None),
        ]
        for what, change, path, part, item in rows:
            with self.subTest(what):
                draft = json.loads(example_text())
                change(draft['E21'])
                status, _, answer = e.request('POST', '/api/check', json.dumps(draft).encode())
                self.assertEqual(status, 200)
                findings = json.loads(answer)['findings']
                self.assertIn(path, [f['path'] for f in findings])
                for f in findings:
                    self.assertEqual(path_text(f['steps']), f['path'])
                    if f['path'] == path:
                        self.assertEqual((f.get('part'), f.get('scaleItem')), (part, item), f)
        # Text that is no declaration: the finding is at the root.
        status, _, answer = e.request('POST', '/api/check', b'{"E21": ')
        found = json.loads(answer)['findings']
        self.assertEqual([(f['steps'], 'part' in f) for f in found], [([['E21']], False)])

    def test_paste_reads_cells_as_replace_parts(self):
        e = self.editor
        scale = ['E4101002', 'Zerl1']
        rows = [
            # (what, columns, text, the parts' [town, figure] or an error's start)
            ('two rows', scale, 'Passau\t1.380.000\r\nLinz\t5\r\n',
             [['Passau', '1380000'], ['Linz', '5']]),
            ('a quoted cell with a tab and a line break', scale, '"A\tB\nC"\t7\n',
             [['A\tB\nC', '7']]),
            ('an empty cell', scale, 'Passau\t\n', [['Passau', None]]),
            ('a row wider than the table, named by its row in the table', scale,
             'Passau\t1\nLinz\t1\t2\n', 'row 4: 3 cells'),
            # The second line lists the columns that are read.
            ('an unknown column', ['Nothing'], 'x\n', ('1: unknown column', 2)),
        ]
        for what, columns, text, expected in rows:
            with self.subTest(what):
                status, _, answer = e.request('POST', '/api/paste', json.dumps(
                    {'columns': columns, 'text': text, 'row': 3}).encode())
                self.assertEqual(status, 200)
                answer = json.loads(answer)
                if isinstance(expected, str):
                    expected = (expected, 1)
                if isinstance(expected, tuple):
                    expected, count = expected
                    self.assertEqual(len(answer['errors']), count, answer)
                    self.assertTrue(answer['errors'][0].startswith(expected), answer)
                    continue
                got = []
                for part in answer['parts']:
                    scales = part.get('BS', {}).get('Zerl_MS', {}).get('Zerl_Array', [])
                    got.append([part['BS']['E4101002']['value'],
                                scales[0]['E4101003']['value'] if scales else None])
                self.assertEqual(got, expected)

    def test_routes_name_no_file(self):
        e = self.editor
        for path in ('/etc/passwd', '/%2e%2e/%2e%2e/etc/passwd', '/edit.js/../../../etc/passwd',
                     '/api/form/../../etc/passwd', '/' + self.path):
            with self.subTest(path):
                status, _, body = e.request('GET', path)
                self.assertEqual(status, 404)
                self.assertNotIn(b'root:', body)
        # A file named in the query is not read: the form is FILE's.
        form = json.loads(e.request('GET', '/api/form?file=/etc/passwd&path=/etc/passwd')[2])
        self.assertEqual(form['file'], self.path)

    def test_body_limit(self):
        e = self.editor
        # At the limit: read and checked (the text is too long for its field).
        filler = 16 * 1000 * 1000 - 100
        body = b'{"E21": {"Version": 2020, "Vorsatz": {"StNr": {"value": "' + b'1' * filler + b'"}}}}'
        self.assertLessEqual(len(body), 16 * 1000 * 1000)
        status, _, answer = e.request('POST', '/api/check', body)
        self.assertEqual(status, 200)
        self.assertEqual([f['path'] for f in json.loads(answer)['findings']], ['E21.Vorsatz.StNr'])
        # Beyond it: refused with the way out, before the body is read.
        with socket.create_connection(('127.0.0.1', e.port), timeout=TIMEOUT) as s:
            s.sendall(('POST /api/check HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nOrigin: %s\r\n'
                       'Cookie: %s\r\nContent-Length: %d\r\n\r\n'
                       % (e.port, e.origin, e.cookie, 16 * 1000 * 1000 + 1)).encode())
            s.sendall(b'{"E21": ')
            answer = b''
            while b'\r\n\r\n' not in answer or b'replace-parts' not in answer:
                chunk = s.recv(65536)
                if not chunk:
                    break
                answer += chunk
        self.assertTrue(answer.startswith(b'HTTP/1.1 413'), answer[:100])
        self.assertIn(b'replace-parts', answer)

    def test_slow_client_blocks_nobody(self):
        e = self.editor
        # A client that sends its request a byte at a time, each byte within the read timeout,
        # holds its connection as long as it likes; the others are answered meanwhile.
        slow = socket.create_connection(('127.0.0.1', e.port), timeout=TIMEOUT)
        request = ('GET /api/form HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nCookie: %s\r\n\r\n'
                   % (e.port, e.cookie)).encode()
        done = threading.Event()

        def drip():
            for i in range(len(request) - 1):  # never the whole request
                if done.wait(1.0):
                    return
                slow.send(request[i:i + 1])
        dripper = threading.Thread(target=drip)
        dripper.start()
        try:
            for _ in range(5):
                self.assertEqual(e.request('GET', '/api/form')[0], 200)
            self.assertTrue(dripper.is_alive(), 'answered while the slow client was sending')
        finally:
            done.set()
            dripper.join()
        # And one that stops sending is dropped: the server ends its connection.
        slow.settimeout(TIMEOUT)
        try:
            rest = slow.recv(65536)
        except ConnectionResetError:
            rest = b''
        slow.close()
        self.assertNotIn(b'200 OK', rest)

    def test_hundred_clients_at_once(self):
        e = self.editor
        body = example_text()
        results = [None] * 100
        start = threading.Barrier(100, timeout=TIMEOUT)

        def client(i):
            start.wait()
            try:
                status, _, answer = e.request('POST', '/api/check', body)
                results[i] = (status, answer)
            except OSError as error:
                results[i] = (0, str(error).encode())
        threads = [threading.Thread(target=client, args=(i,)) for i in range(100)]
        for t in threads:
            t.start()
        for t in threads:
            t.join(TIMEOUT)
        self.assertEqual([r[0] for r in results], [200] * 100)
        self.assertEqual(len({r[1] for r in results}), 1, 'every answer the same')
        self.assertEqual(json.loads(results[0][1])['findings'], [])

    def test_save(self):
        e = self.editor
        stamp = json.loads(e.request('GET', '/api/form')[2])['stamp']
        draft = json.loads(example_text())
        draft['E21']['Vorsatz']['AbsOrt'] = {'value': 'x' * 30}
        body = json.dumps(draft).encode()
        # A draft with findings is saved as gstz json --lenient writes it.
        status, _, answer = e.request('POST', '/api/save?stamp=' + stamp, body)
        self.assertEqual(status, 200)
        answer = json.loads(answer)
        self.assertEqual(answer['status'], 'saved')
        self.assertEqual([f['path'] for f in answer['findings']], ['E21.Vorsatz.AbsOrt'])
        with open(self.path, 'rb') as f:
            saved = f.read()
        lenient = subprocess.run([GSTZ, 'json', '--lenient', self.path], capture_output=True)
        self.assertEqual(saved, lenient.stdout)
        # The stamp it gave back saves again; the old one is refused, and nothing is written.
        self.assertEqual(e.request('POST', '/api/save?stamp=' + stamp, body)[0], 409)
        status, _, answer = e.request('POST', '/api/save?stamp=' + answer['stamp'], body)
        self.assertEqual((status, json.loads(answer)['status']), (200, 'saved'))
        stamp = json.loads(answer)['stamp']
        with open(self.path, 'ab') as f:
            f.write(b' ')
        with open(self.path, 'rb') as f:
            changed = f.read()
        status, _, answer = e.request('POST', '/api/save?stamp=' + stamp, example_text())
        self.assertEqual((status, json.loads(answer)['status']), (409, 'conflict'))
        with open(self.path, 'rb') as f:
            self.assertEqual(f.read(), changed)
        # Text that is no declaration is saved nowhere.
        status, _, answer = e.request('POST', '/api/save?stamp=' + stamp, b'[1, 2')
        self.assertEqual(status, 400)


class EditXmlFile(unittest.TestCase):
    def test_xml_only_when_clean(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'declaration.xml')
            subprocess.run([GSTZ, 'xml', EXAMPLE, '-o', path], check=True)
            os.chmod(path, 0o640)
            e = Editor(path)
            try:
                form = json.loads(e.request('GET', '/api/form')[2])
                self.assertEqual(form['format'], 'xml')
                draft = json.loads(example_text())
                draft['E21']['Vorsatz']['AbsOrt'] = {'value': 'x' * 30}
                status, _, answer = e.request('POST', '/api/save?stamp=' + form['stamp'],
                                              json.dumps(draft).encode())
                self.assertEqual((status, json.loads(answer)['status']), (409, 'notClean'))
                status, _, answer = e.request('POST', '/api/save?draft=1',
                                              json.dumps(draft).encode())
                self.assertEqual(json.loads(answer)['file'], path + '.draft.json')
                self.assertTrue(os.path.exists(path + '.draft.json'))
                draft['E21']['Vorsatz']['AbsOrt'] = {'value': 'Passau'}
                status, _, answer = e.request('POST', '/api/save?stamp=' + form['stamp'],
                                              json.dumps(draft).encode())
                self.assertEqual((status, json.loads(answer)['status']), (200, 'saved'))
                self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o640, 'mode kept')
                with open(path, 'rb') as f:
                    self.assertIn(b'<AbsOrt>Passau</AbsOrt>', f.read())
            finally:
                self.assertEqual(e.stop(), 0)


class EditLifetime(unittest.TestCase):
    def test_usage(self):
        rows = [(['edit', '-'], 2), (['edit', 'x.json', '--port', 'abc'], 2),
                (['edit', 'x.json', '--port', '70000'], 2), (['xml', 'x.json', '--port', '1'], 2),
                (['edit'], 2)]
        for args, code in rows:
            with self.subTest(' '.join(args)):
                run = subprocess.run([GSTZ, *args], capture_output=True, timeout=TIMEOUT)
                self.assertEqual(run.returncode, code, run.stderr)

    def test_new_file_in_no_folder(self):
        run = subprocess.run([GSTZ, 'edit', '/nonexistent/in.json', '--no-browser'],
                             capture_output=True, timeout=TIMEOUT)
        self.assertEqual((run.returncode, run.stdout), (1, b''))

    def test_folder_not_flushed_is_said(self):
        # The second fsync of a save is its folder's (after the file's and the rename): failed,
        # the new content is in place but not known to be on the disk, as exit code 4 says.
        strace = shutil.which('strace')
        self.assertTrue(strace, 'strace is missing: sudo apt-get install strace')
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'declaration.json')
            with open(path, 'wb') as f:
                f.write(example_text())
            e = Editor(path, args=('--no-browser',), wrap=[
                strace, '-f', '-qq', '-o', '/dev/null', '-e', 'trace=fsync',
                '-e', 'inject=fsync:error=EIO:when=2'])
            try:
                stamp = json.loads(e.request('GET', '/api/form')[2])['stamp']
                draft = json.loads(example_text())
                draft['E21']['Vorsatz']['AbsOrt'] = {'value': 'Passau'}
                status, _, answer = e.request('POST', '/api/save?stamp=' + stamp,
                                              json.dumps(draft).encode())
                answer = json.loads(answer)
                self.assertEqual((status, answer['status']), (200, 'notDurable'))
                self.assertIn(os.strerror(errno.EIO), answer['message'])
                with open(path) as f:
                    self.assertEqual(json.load(f)['E21']['Vorsatz']['AbsOrt']['value'], 'Passau')
            finally:
                self.assertEqual(e.stop(), 0)

    def test_port_taken(self):
        with socket.socket() as taken:
            taken.bind(('127.0.0.1', 0))
            taken.listen()
            port = taken.getsockname()[1]
            run = subprocess.run([GSTZ, 'edit', 'x.json', '--no-browser', '--port', str(port)],
                                 capture_output=True, timeout=TIMEOUT)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(run.stdout, b'')

    def test_signal_ends_it_cleanly(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal.Signals(sig).name), tempfile.TemporaryDirectory() as folder:
                # A stand-in for xdg-open: notes its arguments and what it was given to open.
                opener = os.path.join(folder, 'xdg-open')
                seen = os.path.join(folder, 'seen')
                with open(opener, 'w') as f:
                    f.write('#!/bin/sh\nprintf "%%s\\n" "$@" > %s.args\n'
                            'stat -c %%a "$1" > %s.mode\ncat "$1" > %s.html\n'
                            'mv %s.args %s\n' % (seen, seen, seen, seen, seen))
                os.chmod(opener, 0o755)
                env = dict(os.environ, PATH=folder + os.pathsep + os.environ.get('PATH', ''),
                           TMPDIR=folder)
                path = os.path.join(folder, 'new.json')
                e = Editor(path, args=(), env=env)
                # The page works before the opener is looked at; the opener is looked at once
                # it has finished (it moves its notes in place last).
                self.assertEqual(e.request('GET', '/api/form')[0], 200)
                for _ in range(600):
                    if os.path.exists(seen):
                        break
                    threading.Event().wait(0.1)
                with open(seen) as f:
                    args = f.read().split('\n')
                redirect = args[0]
                self.assertNotIn(e.token, ' '.join(args), 'the token is on no command line')
                with open(seen + '.mode') as f:
                    self.assertEqual(f.read().strip(), '600')
                with open(seen + '.html') as f:
                    self.assertIn(e.url, f.read())
                self.assertTrue(os.path.exists(redirect))
                self.assertEqual(e.stop(sig), 0)
                self.assertFalse(os.path.exists(redirect), 'the redirect file is removed')
                self.assertFalse(os.path.exists(path), 'nothing saved, nothing written')


if __name__ == '__main__':
    unittest.main(verbosity=2)
