[Version] 2.1
# MHz H MA R 50 25
[Number of Ports] 2
[Two-Port Data Order] 12_21
[Number of Frequencies] 1
[Matrix Format] Upper
[Network Data]
100 1500 10 .0002 30 .00005 5
