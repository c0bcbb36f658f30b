	￾￿.ts[Version] 2.0
# GHz S MA R 50
[Number of Ports] 2
[Two-Port Data Order] 12_21
[Reference] 50 25
[Number of Frequencies] 3
[Network Data]
1 .5 -30 .04 60 3 120 .6 -20
2 .45 -60 .05 50 2.6 100 .55 -35
3 .4 -90 .06 40 2.2 80 .5 -50
[End]
