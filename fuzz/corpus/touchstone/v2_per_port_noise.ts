! Synthetic: made up for this test, not a real device.
! Version 2.1, S-parameters measured at 25 ohms on port 1 and 50 on port 2,
! with noise rows (the optimum reflection at the port-1 reference).
[Version] 2.1
# MHz S MA R 50
[Number of Ports] 2
[Two-Port Data Order] 12_21
[Number of Frequencies] 3
[Number of Noise Frequencies] 2
[Reference] 25 50
[Begin Information]
Bias 3 V, 10 mA
[End Information]
[Network Data]
1000 .62 -150 .04 45 3.1 85 .5 -60
2000 .66 -170 .05 40 2.2 70 .45 -75
3000 .70 175 .06 38 1.6 55 .42 -90
[Noise Data]
1000 .8 .45 160 8
3000 1.4 .40 -170 12
[End]
