"""Writes the screen art to content/sprites/ and copies the font, with its licence, from its Debian package."""
import shutil
from pathlib import Path

import icons
import particles
import title
import widgets

CONTENT = Path(__file__).resolve().parents[2] / "content"
FONT_FILES = {
    "Quicksand-Bold.ttf": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "Quicksand-LICENSE.txt": "/usr/share/doc/fonts-quicksand/copyright",
}


def main():
    folders = {
        "ui": widgets.pictures() | title.screen_pictures(),
        "icons": icons.pictures() | title.icon_pictures(),
        "fx": particles.pictures(),
    }
    for name, pictures in folders.items():
        folder = CONTENT / "sprites" / name
        folder.mkdir(parents=True, exist_ok=True)
        for picture, svg in pictures.items():
            (folder / f"{picture}.svg").write_text(svg)
        print(f"sprites/{name}: {len(pictures)} pictures")
    (CONTENT / "fonts").mkdir(exist_ok=True)
    for name, source in FONT_FILES.items():
        shutil.copyfile(source, CONTENT / "fonts" / name)


if __name__ == "__main__":
    main()
