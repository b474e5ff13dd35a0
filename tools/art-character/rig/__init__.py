# Drawing rig for the game's characters: palette, pen helpers, body/face rig, parts and sheets.
