"""Plays a model player through the shipped content and prints the progress curve.

    python3 tools/content-gen/curve.py [content/gamedata.json content/scene.json]

model.py describes the player. Returns to the first sea are played by `--returns`: after
reaching the given sea point the player returns, keeping the fish experience of the
fish caught (plus the gift of the fish-experience story on the first return) and
the stars of every fish and boss met so far.
"""

import json
import os
import sys

from model import play


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..")
    game_path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content/gamedata.json")
    scene_path = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "content/scene.json")
    with open(game_path, encoding="utf-8") as f:
        game = json.load(f)
    with open(scene_path, encoding="utf-8") as f:
        scene = json.load(f)
    for title, returns in (("First run, no return", []), ("Returning at sea 3 (the story), 6 and 9", [3, 6, 9])):
        print(f"## {title}\n")
        print("| time | run | reached | income per second |")
        print("|---|---|---|---|")
        for t, run, what, rate in play(game, scene, returns):
            print(f"| {t // 60}:{t % 60:02d} | {run} | {what} | {rate:.3g} |")
        print()


if __name__ == "__main__":
    main()
