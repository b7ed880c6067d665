#!/usr/bin/env python3
"""Prints the base prices the sample norm database must carry, and optionally writes them in.

Reads the UTF-8 copy under data/sjwjb (the form kept in git) and computes:
  - every machine's base price from its shift composition: RoundHalfUp(fixed + sum(qty * price), 2),
    the composition taken from bchde/bcdejx.dpp before dhsjz/jxtb.dpp, and for the provincial
    machines from their own line of gsbcdesj/gsbcglj.dpp;
  - every norm's base price: floor(sum + 0.5) of the pairs before 999 (a bracketed quantity counts 0),
    the resource prices taken from dhmc.dpp, overridden by bcdecl.dpp, and for a provincial norm
    also from its province's block of gsbcglj.dpp.

  python3 scripts/norm_prices.py            report every price that differs from the computed one
  python3 scripts/norm_prices.py --all      print every norm with its sum and price
  python3 scripts/norm_prices.py --fix      rewrite the differing prices in place

This is an authoring aid only; the build never runs it and the checked-in data files are the product.
"""
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'sjwjb')
BOOKS = [('dhsjz', 'debhmc.dpp', 'desjwj.dpp'), ('gsdesj', 'gsdemc.dpp', 'gsdesj.dpp'),
         ('fzdesj', 'fzdemc.dpp', 'fzdesj.dpp'), ('zzdesj', 'zzdemc.dpp', 'zzdesj.dpp'),
         ('bchde', 'bcdemc.dpp', 'bcdesj.dpp'), ('gsbcdesj', 'gsbcdemc.dpp', 'gsbcdesj.dpp')]


def lead(text):
    """The leading number of a text, as the programs read it (0 when there is none)."""
    text = text.lstrip(' ')
    i, seen_digit, seen_point = 0, False, False
    if i < len(text) and text[i] in '+-':
        i += 1
    while i < len(text):
        if text[i].isdigit() and text[i].isascii():
            seen_digit = True
        elif text[i] == '.' and not seen_point:
            seen_point = True
        else:
            break
        i += 1
    return float(text[:i]) if seen_digit else 0.0


def short(x):
    s = '%.15g' % x
    if s.startswith('0.'):
        s = s[1:]
    elif s.startswith('-0.'):
        s = '-' + s[2:]
    return s


def round2(total):
    return math.floor(total * 100 + 0.5) / 100


def fields(line):
    return line.replace('，', ',').split(',')


def read(rel):
    path = os.path.join(ROOT, rel)
    if not os.path.exists(path):
        return None
    with open(path, encoding='utf-8') as f:
        return f.read().split('\n')[:-1]


def write(rel, lines):
    with open(os.path.join(ROOT, rel), 'w', encoding='utf-8', newline='\n') as f:
        f.writelines(line + '\n' for line in lines)


def composition_price(parts, prices):
    total = lead(parts[0])
    for i in range(1, len(parts) - 1, 2):
        code = round(lead(parts[i]))
        if code <= 0:
            break
        total += lead(parts[i + 1]) * prices.get(code, 0.0)
    return round2(total)


def main():
    fix = '--fix' in sys.argv
    show_all = '--all' in sys.argv
    problems = 0

    def report(where, have, want):
        nonlocal problems
        problems += 1
        print(f'{where}: {have} -> {want}')

    dhmc = read('dhsjz/dhmc.dpp')
    bcdecl = read('bchde/bcdecl.dpp') or []
    prices = {}
    for line in dhmc + bcdecl:
        f = fields(line)
        prices[round(lead(f[0]))] = lead(f[3])

    compositions = {}
    for rel in ('dhsjz/jxtb.dpp', 'bchde/bcdejx.dpp'):  # the supplementary table wins
        for line in read(rel) or []:
            f = fields(line)
            compositions[round(lead(f[0]))] = f[1:]

    # Machines first: norm prices depend on them.
    for rel, lines in (('dhsjz/dhmc.dpp', dhmc), ('bchde/bcdecl.dpp', bcdecl)):
        for n, line in enumerate(lines):
            f = fields(line)
            code = round(lead(f[0]))
            if code in compositions:
                want = composition_price(compositions[code], prices)
                if lead(f[3]) != want:
                    report(f'{rel} machine {code}', f[3], short(want))
                    f[3] = short(want)
                    lines[n] = ','.join(f)
                prices[code] = want
        if fix:
            write(rel, lines)

    provincial = {}  # province name -> {code: price}
    glj = read('gsbcdesj/gsbcglj.dpp') or []
    province = None
    for n, line in enumerate(glj):
        resource, _, machine = line.partition('┊')
        f = fields(resource)
        if round(lead(f[0])) == 0:
            province = line
            provincial[province] = {}
            continue
        code = round(lead(f[0]))
        price = lead(f[3])
        if machine:
            want = composition_price(fields(machine), {**prices, **provincial[province]})
            if price != want:
                report(f'gsbcglj.dpp machine {code}', f[3], short(want))
                f[3] = short(want)
                glj[n] = ','.join(f) + '┊' + machine
            price = want
        provincial[province][code] = price
    if fix and glj:
        write('gsbcdesj/gsbcglj.dpp', glj)

    for folder, catalogue, records in BOOKS:
        data = read(f'{folder}/{records}')
        if data is None:
            continue
        province_of = {}
        if folder == 'gsbcdesj':
            province = None
            for line in read(f'{folder}/{catalogue}'):
                if lead(line) < 10:
                    province = line
                else:
                    province_of[round(lead(line))] = province
        for n, line in enumerate(data):
            f = fields(line)
            code = round(lead(line[:7]))
            own = {**prices, **provincial.get(province_of.get(code), {})}
            total, i = 0.0, 1
            while i + 1 < len(f) and round(lead(f[i])) != 999:
                quantity = f[i + 1]
                if not quantity.startswith(('(', '（')):
                    total += lead(quantity) * own.get(round(lead(f[i])), 0.0)
                i += 2
            if i + 1 >= len(f):
                report(f'{records} {code}', 'no 999 pair', '')
                continue
            want = math.floor(total + 0.5)
            if show_all:
                print(f'{records} {code}: sum {total:.4f} price {want}')
            if lead(f[i + 1]) != want:
                report(f'{records} {code}', f[i + 1], want)
                f[i + 1] = str(want)
                data[n] = ','.join(f)
        if fix:
            write(f'{folder}/{records}', data)

    if problems and not fix:
        print(f'{problems} price(s) differ; run with --fix to write them')
    return 1 if problems and not fix else 0


if __name__ == '__main__':
    sys.exit(main())
