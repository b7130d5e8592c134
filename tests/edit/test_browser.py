#!/usr/bin/env python3
"""gstz edit in headless Chromium, driven through WebDriver as a clerk would use it: from the
empty template to a clean declaration by typing, choosing and pasting; a wrong value marked at
its field and cleared when mended; saved, reloaded the same; the conflict with a change on the
disk; axe-core run inside the page; screenshots of the German page."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

GSTZ = os.environ.get('GSTZ', 'gstz')
CHROMEDRIVER = os.environ.get('CHROMEDRIVER') or shutil.which('chromedriver')
AXE = os.environ.get('AXE', '')
SHOTS = os.environ.get('SHOTS', '')
WAIT = 120  # seconds at most for the page to answer: far above any normal wait

# Rows as a spreadsheet copies them: tab-separated, from the postal code column on.
# Keys as a spreadsheet column of numbers holds them: every leading zero dropped, so each is
# given back (beside keys that keep theirs, a key of 7 digits would be a typo).
PASTED = ('80802\tMünchen\tLeopoldstraße 12\t9162000\t\t\t1.380.000\n'
          '86150\tAugsburg\tMaximilianstraße 7\t9761000\t\t\t650000\n'
          '85049\tIngolstadt\t"Ludwigstraße 20"\t9161000\t1\t\t420000\n')


def field(path):
    return 'f-' + path.replace('.', '-').replace('[', '_').replace(']', '')


class EditBrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not CHROMEDRIVER or not AXE or not os.path.exists(AXE):
            raise RuntimeError('chromedriver or axe-core is missing: sudo apt-get install '
                               'chromium-driver python3-selenium npm, or scripts/deps.sh --tests')
        cls.dir = tempfile.TemporaryDirectory()
        cls.path = os.path.join(cls.dir.name, 'erklaerung.json')
        env = dict(os.environ, LANG='de_DE.UTF-8', LC_ALL='de_DE.UTF-8', LANGUAGE='de')
        cls.server = subprocess.Popen([GSTZ, 'edit', cls.path, '--no-browser'],
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        cls.url = cls.server.stdout.readline().decode().strip()
        options = Options()
        for argument in ('--headless=new', '--no-sandbox', '--window-size=1280,1024',
                         '--lang=de-DE', '--disable-gpu', '--disable-dev-shm-usage'):
            options.add_argument(argument)
        options.set_capability('unhandledPromptBehavior', 'ignore')
        cls.browser = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        cls.browser.set_script_timeout(WAIT)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.terminate()
        cls.server.wait(WAIT)
        cls.server.stdout.close()
        cls.dir.cleanup()

    # Helpers.
    def find(self, path):
        return self.browser.find_element(By.ID, field(path))

    def settled(self):
        """Waits until the last change is checked and returns the findings' paths."""
        WebDriverWait(self.browser, WAIT).until(lambda b: b.execute_script(
            'return document.body.dataset.checked === "yes" && !state.checking && !state.timer'
            ' && document.getElementById("findings-state").textContent !== ""'))
        return self.browser.execute_script(
            'return [...document.querySelectorAll("[aria-invalid=true]")].map(e => e.id)')

    def click(self, e):
        """Clicks @p e as a user does, first bringing it to the middle of the window: WebDriver
        scrolls an element only until it is in view, where the page's sticky header may cover it
        and take the click."""
        self.browser.execute_script('arguments[0].scrollIntoView({block: "center"})', e)
        e.click()

    def type(self, path, text):
        e = self.find(path)
        self.click(e)
        e.send_keys(Keys.CONTROL, 'a')
        e.send_keys(text)
        self.browser.execute_script('arguments[0].blur()', e)

    def values(self):
        return self.browser.execute_script(
            'return Object.fromEntries([...document.querySelectorAll("main input, main select")]'
            '.map(e => [e.id, e.value]))')

    def axe(self):
        with open(AXE) as f:
            self.browser.execute_script(f.read())
        return self.browser.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'axe.run(document).then(r => done(r.violations.map('
            'v => v.id + ": " + v.nodes.map(n => n.target.join(" ")).join(", "))));')

    def shoot(self, name, at=None):
        if not SHOTS:
            return
        if at:
            self.browser.execute_script('arguments[0].scrollIntoView()', self.find(at))
        else:
            self.browser.execute_script('window.scrollTo(0, 0)')
        self.browser.save_screenshot(os.path.join(SHOTS, name))

    def test_a_fill_in_check_save_reload(self):
        b = self.browser
        b.get(self.url)
        self.assertEqual(self.settled(), [])
        self.assertEqual(b.find_element(By.TAG_NAME, 'html').get_attribute('lang'), 'de')
        # Every field has its label.
        unlabelled = b.execute_script(
            'return [...document.querySelectorAll("main input, main select")].filter(e =>'
            ' !e.labels.length && !e.getAttribute("aria-labelledby")).map(e => e.id)')
        self.assertEqual(unlabelled, [])
        # A scale's fields stand in the scales' table only, not again as a record beside it.
        scales = field('E21.GewSt1D.Ang_Zerl.Abweichung')
        self.assertEqual(b.find_elements(By.CSS_SELECTOR, '#%s fieldset' % scales), [])

        # Typing a text, choosing an enumeration by its text, a date, a figure.
        self.type('E21.Vorsatz.AbsName', 'Muster Bau GmbH')
        Select(self.find('E21.Vorsatz.Vorgang')).select_by_visible_text('01 = Veranlagung')
        self.type('E21.Vorsatz.Zeitraum', '2020')
        self.type('E21.GewSt1D.Allg.Untern.E4100301', 'Muster Bau GmbH')
        self.type('E21.GewSt1D.Mitwirk.E4103101', 'Steuerberatung Beispiel')
        self.type('E21.GewSt1D.Mitwirk.E4103519', '15.03.2021')
        scales = field('E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array')
        self.click(b.find_element(By.CSS_SELECTOR, '#' + scales + ' > button'))
        scale = 'E21.GewSt1D.Ang_Zerl.Abweichung.Zerl_Array[1].'
        Select(self.find(scale + 'Zerlegungsmassstab')).select_by_visible_text('Zerl1')
        Select(self.find(scale + 'E4101602')).select_by_visible_text('€ = Euro')
        self.type(scale + 'E4101601', 'Arbeitslöhne')
        self.type(scale + 'E4100911', '2450000')
        self.assertEqual(self.find(scale + 'E4100911').get_attribute('value'), '2.450.000')
        self.assertEqual(self.settled(), [])

        # A part added, a second one added and removed, three rows pasted from the first.
        self.click(b.find_element(By.ID, 'add-part'))
        self.click(b.find_element(By.ID, 'add-part'))
        self.assertEqual(len(b.find_elements(By.CSS_SELECTOR, '#parts tbody tr')), 2)
        self.click(b.find_element(By.CSS_SELECTOR, '#parts tbody tr:nth-child(2) '
                                  'button[aria-label$="2 entfernen"]'))
        self.assertEqual(len(b.find_elements(By.CSS_SELECTOR, '#parts tbody tr')), 1)
        cell = self.find('E21.GewSt1D_BS_Array[1]').find_element(By.CSS_SELECTOR,
                                                                 '[id$="-E4101009"]')
        b.execute_script(
            'const t = new DataTransfer(); t.setData("text/plain", arguments[1]);'
            'arguments[0].focus();'
            'arguments[0].dispatchEvent(new ClipboardEvent("paste",'
            ' {clipboardData: t, bubbles: true, cancelable: true}));', cell, PASTED)
        WebDriverWait(b, WAIT).until(
            lambda b: len(b.find_elements(By.CSS_SELECTOR, '#parts tbody tr')) == 3)
        self.assertEqual(self.settled(), [])
        part = lambda n, key: 'E21.GewSt1D_BS_Array[%d]-%s' % (n, key)
        self.assertEqual(self.find(part(2, 'E4101103')).get_attribute('value'), '09761000',
                         'the leading zero a spreadsheet drops, as replace-parts reads it')
        self.assertEqual(self.find(part(3, 'E4101102')).get_attribute('value'), 'Ludwigstraße 20')
        self.assertEqual(self.find(part(1, 'Zerl1')).get_attribute('value'), '1.380.000')
        self.assertEqual(self.find(part(3, 'Gemeinde')).get_attribute('value'), '3')
        totals = b.find_element(By.ID, 'totals-body').text
        self.assertIn('2.450.000', totals)
        self.shoot('edit-parts.png', 'E21.GewSt1D_BS_Array')

        # A wrong value is marked at its field, named at the top, and cleared when mended.
        self.type(part(2, 'Zerl1'), '65O000')
        self.assertEqual(self.settled(), [field(part(2, 'Zerl1'))])
        wrong = self.find(part(2, 'Zerl1'))
        message = b.find_element(By.ID, wrong.get_attribute('aria-describedby').split()[-1])
        self.assertTrue(message.text)
        link = b.find_element(By.CSS_SELECTOR, '#findings-list a')
        self.assertEqual(link.get_attribute('href').split('#')[1], wrong.get_attribute('id'))
        self.assertEqual(self.axe(), [], 'axe-core, a finding shown')
        self.shoot('edit-finding.png')
        self.click(link)
        self.assertEqual(b.switch_to.active_element.get_attribute('id'), wrong.get_attribute('id'))
        self.type(part(2, 'Zerl1'), '650000')
        self.assertEqual(self.settled(), [])
        self.assertIsNone(self.find(part(2, 'Zerl1')).get_attribute('aria-describedby'))
        self.assertEqual(self.axe(), [], 'axe-core, the declaration clean')
        self.shoot('edit-top.png')

        # Saved as gstz json writes it; reloaded the same.
        before = self.values()
        self.click(b.find_element(By.ID, 'save'))
        WebDriverWait(b, WAIT).until(lambda b: b.execute_script(
            'return document.body.dataset.saved === "1"'))
        with open(self.path, 'rb') as f:
            saved = f.read()
        written = subprocess.run([GSTZ, 'json', self.path], capture_output=True)
        self.assertEqual(written.returncode, 0, written.stderr)
        self.assertEqual(saved, written.stdout)
        document = json.loads(saved)['E21']
        self.assertEqual(document['GewSt1D']['Mitwirk']['E4103519']['value'], '15.03.2021')
        self.assertEqual(len(document['GewSt1D_BS_Array']), 3)
        xml = subprocess.run([GSTZ, 'xml', self.path], capture_output=True)
        self.assertEqual(xml.returncode, 0, xml.stderr)
        self.assertIn('<E4101003>650000</E4101003>', xml.stdout.decode())
        # The report page of what the form shows, in a window of its own.
        page = b.current_window_handle
        self.click(b.find_element(By.ID, 'report'))
        WebDriverWait(b, WAIT).until(lambda b: len(b.window_handles) == 2)
        b.switch_to.window([w for w in b.window_handles if w != page][0])
        WebDriverWait(b, WAIT).until(lambda b: 'Steuerberatung Beispiel' in b.page_source)
        b.close()
        b.switch_to.window(page)
        b.refresh()
        self.assertEqual(self.settled(), [])
        self.assertEqual(self.values(), before)

    def test_b_conflict_and_unsaved(self):
        b = self.browser
        b.get(self.url)
        self.settled()
        # The file changes on the disk after the page loaded it.
        with open(self.path, 'rb') as f:
            on_disk = f.read()
        changed = on_disk.replace(b'Muster Bau GmbH', b'Andere GmbH')
        with open(self.path, 'wb') as f:
            f.write(changed)
        self.type('E21.Vorsatz.AbsOrt', 'Passau')
        self.settled()
        # Leaving with unsaved changes asks first.
        # (A dispatched event: headless Chromium shows no dialog of its own.)
        leaving = ('const e = new Event("beforeunload", {cancelable: true});'
                   'window.dispatchEvent(e); return e.defaultPrevented;')
        asked = b.execute_script(leaving)
        self.assertTrue(asked, 'leaving with unsaved changes asks')
        self.click(b.find_element(By.ID, 'save'))
        alert = b.find_element(By.ID, 'alert')
        WebDriverWait(b, WAIT).until(lambda b: alert.is_displayed())
        self.assertEqual(alert.get_attribute('role'), 'alert')
        self.assertIn('geändert', alert.text)
        with open(self.path, 'rb') as f:
            self.assertEqual(f.read(), changed, 'nothing overwritten')
        self.click(b.find_element(By.ID, 'reload'))
        WebDriverWait(b, WAIT).until(lambda b: not alert.is_displayed())
        self.settled()
        self.assertEqual(self.find('E21.Vorsatz.AbsName').get_attribute('value'), 'Andere GmbH')
        self.assertEqual(self.find('E21.Vorsatz.AbsOrt').get_attribute('value'), '')
        self.assertFalse(b.execute_script(leaving), 'nothing to lose: leaving asks nothing')

    def test_c_parts_beyond_the_first_page(self):
        b = self.browser
        with open(os.environ['EXAMPLE']) as f:
            document = json.load(f)
        # Parts that are no list are shown as none, and named, not mended unseen.
        wrong = json.loads(json.dumps(document))
        wrong['E21']['GewSt1D_BS_Array'] = {'Gemeinde': {'value': '1'}}
        with open(self.path, 'w') as f:
            json.dump(wrong, f)
        b.get(self.url)
        self.settled()
        self.assertIn('(E21.GewSt1D_BS_Array)', b.find_element(By.ID, 'findings-list').text)
        self.assertEqual(b.find_elements(By.CSS_SELECTOR, '#parts tbody tr'), [])
        one = document['E21']['GewSt1D_BS_Array'][0]
        parts = []
        for i in range(150):
            part = json.loads(json.dumps(one))
            part['Gemeinde']['value'] = str(i + 1)
            part['BS']['E4101103']['value'] = '%08d' % (9162000 + i)
            parts.append(part)
        parts[139]['BS']['Zerl_MS']['Zerl_Array'][0]['E4101003']['value'] = '12x'
        document['E21']['GewSt1D_BS_Array'] = parts
        with open(self.path, 'w') as f:
            json.dump(document, f)
        b.get(self.url)
        self.settled()
        self.assertEqual(len(b.find_elements(By.CSS_SELECTOR, '#parts tbody tr')), 100)
        links = [a for a in b.find_elements(By.CSS_SELECTOR, '#findings-list a')
                 if 'GewSt1D_BS_Array[140]' in a.text]
        self.assertEqual(len(links), 1)
        self.click(links[0])
        wrong = field('E21.GewSt1D_BS_Array[140]-Zerl1')
        self.assertEqual(b.switch_to.active_element.get_attribute('id'), wrong)
        self.assertEqual(b.find_element(By.ID, wrong).get_attribute('aria-invalid'), 'true')
        self.assertEqual(len(b.find_elements(By.CSS_SELECTOR, '#parts tbody tr')), 50)


if __name__ == '__main__':
    unittest.main(verbosity=2)
