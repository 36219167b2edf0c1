!     THE MODERN STYLE: LOWER-CASE KEYWORDS, RELATIONAL SYMBOLS AND NO
!     TRAILING BLANKS; NAMES, CONSTANTS AND COMMENTS STAY AS WRITTEN.

      logical function INSIDE (X, LO, HI, L)
      implicit doubleprecision (A - H, O - Z)
      real(8) X, LO, HI
      logical L
      character(60) MSG
      integer IH
      data IH / 4HX=0  /
                                           ! X.GE.LO.AND.X.LE.HI
      INSIDE = X >= LO.and.X <= HI.or..not.L
      if (1 > 2..or.X < .5) then
      MSG = 'X.LT..5 OR 1.GT.2.: THE TEXT RUNS ON TO COLUMN 72 AND     B&
     &EYOND'
      elseif (X == 0D0) then
         write (6, 100) IH, 'X.EQ.0'
      endif
      do 10 I = 1, 3
         if (I /= 2) goto 10
         call SHOW (MSG, 'I.EQ.2')
   10 end do
  100 format(1X,A4,' .GE. ',A)
      end function INSIDE
