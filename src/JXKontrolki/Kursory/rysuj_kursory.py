#!/usr/bin/env python3
"""Draws the library's seven cursors as 32x32 monochrome .cur files and their resource script.

Each picture is 16x16 ('#' black, '.' white, ' ' transparent), doubled; (x, y) is the hot spot
in the 32x32 cursor. Run from this folder: python3 rysuj_kursory.py
"""
import struct

KURSORY = {
    # an open hand, for moving
    "RACZKA": ((16, 16), """
       ##       
    ## #.# ##   
   #..##.##..#  
   #..#..#..#.# 
    #..#..#..#.#
    #.........#.#
  ## #.........#
 #..##.........#
 #............# 
  #...........# 
   #..........# 
    #........#  
     #.......#  
      #.....#   
      #######   
                """),
    # a closed hand, holding
    "CHWYT": ((16, 16), """
                
                
                
     ## ## ##   
    #..#..#..## 
   ##.........#.
  #.#..........#
  #............#
   #...........#
   #..........# 
    #.........# 
     #.......#  
      #.....#   
      #######   
                
                """),
    # a magnifying glass, its lens the hot spot
    "LUPKA": ((12, 12), """
    ####        
  ##....##      
 #........#     
 #........#     
#..........#    
#..........#    
#..........#    
#..........#    
 #........#     
 #........#     
  ##....####    
    #####..##   
         #..##  
          #..## 
           #..# 
            ##  """),
    # a pointing finger, its tip the hot spot
    "PALEC": ((10, 0), """
    ##          
   #..#         
   #..#         
   #..#         
   #..###       
   #..#..###    
   #..#..#..##  
 ###..#..#..#.# 
#..#........#.# 
#..#..........# 
 #............# 
  #...........# 
   #.........#  
    #........#  
    #........#  
    ##########  """),
    # a cross with corner brackets, for marking a range
    "ZAKRES": ((15, 15), """
###.       .### 
#.         .. # 
#      #      # 
.      #      . 
       #        
       #        
       #        
 ############## 
       #        
       #        
       #        
.      #      . 
#      #      # 
#.           .# 
###.       .### 
                """),
    # a circle crossed out: not allowed here
    "ZAKAZ": ((15, 15), """
     ######     
   ##......##   
  #..######..#  
 #..#      ##.# 
 #.#      ##..# 
#.#      ##  #.#
#.#     ##   #.#
#.#    ##    #.#
#.#   ##     #.#
#.#  ##      #.#
 #..##      #.# 
 #.##      #..# 
  #..######..#  
   ##......##   
     ######     
                """),
    # an arrow with a cross beside it: delete
    "USUN": ((0, 0), """
#               
##              
#.#             
#..#            
#...#           
#....#          
#.....#         
#......#        
#....####       
#.#..#    ## ## 
##  #..#   ###  
#   #..#    #   
     #..#  ###  
     ####  ## ##
                
                """),
}


def rysunek(tekst):
    wiersze = tekst.split("\n")[1:]
    wiersze = [(w + " " * 16)[:16] for w in wiersze[:16]]
    wiersze += [" " * 16] * (16 - len(wiersze))
    return wiersze


def kursor(wiersze, hot):
    # 32x32: each picture point doubled. Masks run bottom-up, 4 bytes a row.
    def maska(f):
        dane = b""
        for y in reversed(range(32)):
            bity = 0
            for x in range(32):
                bity = (bity << 1) | f(wiersze[y // 2][x // 2])
            dane += struct.pack(">I", bity)
        return dane

    xor = maska(lambda c: 1 if c == "." else 0)
    and_ = maska(lambda c: 1 if c == " " else 0)
    naglowek = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, len(xor) + len(and_), 0, 0, 2, 0)
    paleta = struct.pack("<II", 0x000000, 0xFFFFFF)
    obraz = naglowek + paleta + xor + and_
    katalog = struct.pack("<HHH", 0, 2, 1)
    wpis = struct.pack("<BBBBHHII", 32, 32, 0, 0, hot[0], hot[1], len(obraz), 6 + 16)
    return katalog + wpis + obraz


with open("Kursory.rc", "w") as rc:
    rc.write("// The library's cursors, drawn by rysuj_kursory.py.\n")
    for nazwa, (hot, tekst) in KURSORY.items():
        with open(nazwa + ".cur", "wb") as f:
            f.write(kursor(rysunek(tekst), hot))
        rc.write('%s CURSOR "%s.cur"\n' % (nazwa, nazwa))
