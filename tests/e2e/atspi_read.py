#!/usr/bin/python3
# Reads the running nimgames through the AT-SPI bus, as a screen reader does: prints the name and description of
# the accessible named by the first argument ("board"), and the names of its siblings' children with a role given.
# Waits up to the seconds given as the second argument for the program to appear on the bus.
import sys
import time

import pyatspi


def find(node, name, depth=0):
    if depth > 12 or node is None:
        return None
    try:
        if node.name == name:
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def main():
    wanted = sys.argv[1]
    deadline = time.time() + float(sys.argv[2] if len(sys.argv) > 2 else 20)
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "nimgames":
                node = find(app, wanted)
                if node is not None:
                    print("name: " + node.name)
                    print("description: " + node.description)
                    print("role: " + node.getRoleName())
                    for k in range(node.childCount):
                        child = node.getChildAtIndex(k)
                        print("child: %s (%s)" % (child.name, child.getRoleName()))
                    return 0
        time.sleep(0.2)
    print("not found: " + wanted)
    return 1


sys.exit(main())
