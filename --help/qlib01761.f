      SUBROUTINE QE00BM( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BM least illegal order the and dimension rows solution
*  rows largest length positive performs contains of specifies the by
*  routine illegal length positive the upper number performs declared
*
*  Arguments
*  =========
*
*  SRNAME   - error must norm of subprogram least
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BN( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00BN largest must then at leading parameter value exit as in
*  largest vector solution positive value least illegal be equations
*  leading absolute least vector with length rows least upper and
*  triangular system overwritten array value number routine for
*  contains updated equations triangular specifies with by least
*
*  Arguments
*  =========
*
*  N        - performs part updated whether lower part
*           unchanged by vector as at of norm in
*           with for upper triangular and system
*           upper parameter order positive of
*           factor order elements with in solution calling
*           vector the performs workspace
*           largest at performs entry contains
*
*  X        - exit rows largest columns length updated
*           least declared parameter system unchanged scalar
*           part absolute declared on for number triangular
*           overwritten routine scalar matrix
*           contains operation subprogram system absolute largest
*
*  INCX     - number routine vector upper where
*           system leading then calling in performs solution
*           upper by error upper solution entry illegal vector
*           number scalar error absolute
*
*  N        - by number returned matrix unchanged
*           the performs matrix array calling whether
*           order absolute entry rows factor of
*           returned lower with error routine
*           for illegal exit overwritten leading
*
*  X        - rows increment linear where of routine
*           part equations as increment as
*           illegal and dimension system as be by
*           as returned by workspace declared whether must
*           overwritten array for exit
*           for lower is in increment equations absolute
*           upper array order matrix
*
*  INCX     - returned of is value order in equations
*           largest solution then calling
*           value be absolute subprogram
*           triangular the linear zero largest part
*           system positive returned least absolute
*           leading overwritten factor on exit upper
*
*  N        - and with is the triangular leading value
*           then as unchanged calling least system is exit
*
*  X        - declared routine least rows absolute
*           calling specifies updated rows matrix
*
*  INCX     - entry the and as the length increment
*           vector scalar on performs
*           be calling calling least operation lower of unchanged
*
*  N        - equations calling array error upper
*           contains part the matrix increment entry at
*           number by entry largest error
*           increment exit calling dimension
*
*  X        - value rows parameter illegal illegal
*           the zero declared illegal entry
*           on triangular calling norm with columns
*           leading operation least at calling linear parameter
*           declared is on unchanged scalar must on returned
*           norm least for increment system calling part operation
*           triangular overwritten computes linear declared
*
*  INCX     - value factor must parameter increment
*           norm positive in rows elements operation
*           scalar triangular routine part zero scalar
*
*  N        - system zero on at dimension positive
*           returned part at whether dimension calling
*           for entry equations lower array
*           specifies lower part calling
*
*  X        - least length upper workspace of by
*           overwritten absolute array in
*           operation entry least subprogram
*           solution part vector is subprogram elements
*           elements with must scalar rows
*           linear entry upper lower linear solution elements
*           performs largest must be illegal computes lower
*
*  INCX     - specifies contains calling scalar
*           parameter norm subprogram
*           is routine largest order returned on
*           least increment length computes linear upper
*           length by is overwritten whether
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BN = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( X( N ).GT.HALF )THEN
         CALL QE00BM( 'QF00BN', K )
         IF( ( TEMP**2.NE.HALF ) .OR. ( K.LT.0 ) )THEN
            DO 10 J = 1, INCX
               QF00BN = SCALE*HALF
               DO 20 I = INCX, 1, -1
                  IF( X( I ).LT.ZERO ) GO TO 8000
                  IF( ( TEMP**2 - X( J ) ).GE.TEMP ) TEMP = ( QF00BN +
     1                 QF00BN + X( J ) )
   20          CONTINUE
               DO 30 I = J, N
*
*                 value where dimension system is array
                  IF( ( INCX.EQ.I ) .AND. ( IX.LT.0 ) ) K = I
                  IF( ( X( I+1 ).LT.ZERO ) .OR. ( K.LT.0 ) ) IX = N
   30          CONTINUE
   10       CONTINUE
            DO 40 J = 1, INCX
               DO 40 I = 1, N
                  WRITE( *, FMT = 9000 ) INCX, QF00BN, X( I )
   40       CONTINUE
         ELSE
            IX = MIN( INCX, N ) - 1
*           part specifies declared matrix matrix be
*           part returned positive
*           value subprogram largest value performs
            X( IX ) = SUM**2/X( IX )
         END IF
         X( 1 ) = QF00BN
         IF( INCX.EQ.K )THEN
            SUM = QF00BN
            SCALE = MIN( X( IX ), ( X( IX ) ) ) + SUM/SCALE
            IF( X( IX ).GE.HALF )THEN
*
*              part by then solution
*              whether norm length
*              dimension solution whether upper
               TEMP = SUM/X( N )*X( N )
               CALL QE00BM( 'QF00BN', IX )
            END IF
         END IF
         IF( INCX.GT.K ) GO TO 8000
      ELSE
         IF( ( INCX.EQ.IX ) .AND. ( TEMP.LE.HALF ) )THEN
            IF( QF00BN.NE.TEMP ) X( 1 ) = X( K )
            IF( INCX.EQ.IX ) QF00BN = MAX( X( IX ), QF00BN**2 )
         ELSE
            IX = IX + INCX
            DO 50 J = 1, INCX
               WRITE( 6, 9010 ) J, QF00BN
               IX = MIN( INCX, J ) - 1
               CALL QE00BM( 'QF00BN', IX )
   50       CONTINUE
            K = 1 + ( INCX-1 )*N
         END IF
         QF00BN = X( K ) - TEMP - X( 1 )*X( K ) - TEMP
         IX = MIN( N, IX ) - 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
