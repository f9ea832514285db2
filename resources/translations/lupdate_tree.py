#!/usr/bin/env python3
"""Copies the client's sources into a scratch tree that lupdate can read, with include folders to match.

Qt 5's lupdate misreads an unscoped enum with a fixed underlying type (`enum Name_e : int {`): it forgets the
namespace it is in, so every class declared after it in the same translation unit gets a context without its
namespace, and the client, which asks with the full class name, never finds those texts. It also takes the
digit separator in a number such as 60'000 for the start of a character and loses the rest of the file. The copy
drops both underlying types and digit separators, which changes no text; the sources themselves keep them.

Usage: lupdate_tree.py SOURCE_ROOT BUILD_INCLUDE_FOLDER TREE
"""
import os
import re
import shutil
import sys

SOURCE_FOLDERS = ('Main', 'src', 'platform')
FIXED_TYPE_ENUM = re.compile(r'\benum(\s+(?!class\b|struct\b)[A-Za-z_]\w*)\s*:\s*[\w:]+(\s*[{;])')
DIGIT_SEPARATOR = re.compile(r"(?<=[0-9])'(?=[0-9]{3})")


def copy_sources(source_root, tree):
    for top in SOURCE_FOLDERS:
        for folder, _, files in os.walk(os.path.join(source_root, top)):
            for name in files:
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8', errors='surrogateescape') as source:
                    text = FIXED_TYPE_ENUM.sub(lambda m: 'enum' + m.group(1) + m.group(2), source.read())
                    text = DIGIT_SEPARATOR.sub('', text)
                copy = os.path.join(tree, os.path.relpath(path, source_root))
                os.makedirs(os.path.dirname(copy), exist_ok=True)
                with open(copy, 'w', encoding='utf-8', errors='surrogateescape') as target:
                    target.write(text)


def link_include_folders(source_root, build_include, tree):
    """The build's include folders hold links into the sources; the tree's hold the same links into the copy."""
    real_root = os.path.realpath(source_root)
    for root in sorted(os.listdir(build_include)):
        for entry in os.listdir(os.path.join(build_include, root)):
            target = os.path.realpath(os.path.join(build_include, root, entry))
            relative = os.path.relpath(target, real_root)
            if relative.startswith('..'):
                continue
            link = os.path.join(tree, 'include', root, entry)
            os.makedirs(os.path.dirname(link), exist_ok=True)
            os.symlink(os.path.join(tree, relative), link)


def main():
    source_root, build_include, tree = sys.argv[1:4]
    shutil.rmtree(tree, ignore_errors=True)
    copy_sources(source_root, tree)
    link_include_folders(source_root, build_include, tree)


if __name__ == '__main__':
    main()
