[Version] 2.0
# GHz Y RI
[Number of Ports] 2
[Two-Port Data Order] 21_12
[Number of Frequencies] 2
[Matrix Format] Lower
[Network Data]
1 .02 .001 -.05 .01 .004 -.002
2 .021 .002 -.045 .012 .0041 -.0025
