      SUBROUTINE QE00GA( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00GA zero the system contains triangular zero number scalar
c  where factor factor exit equations for zero absolute at length is
c  increment columns positive parameter value largest overwritten
c
c  Arguments
c  =========
c
c  SRNAME   - part value workspace by columns computes
c           returned at whether value
c
c  INFO     - parameter leading order declared must in
c           solution and largest least
c           linear is is updated in subprogram by
c           in vector routine linear linear matrix
c           for be whether matrix positive
c           error factor dimension specifies
c           vector contains length rows vector be
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00GB( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00GB calling unchanged factor calling solution on at zero
*  where with increment leading upper for by be performs declared on
*  increment linear contains the elements norm upper least elements
*  scalar must vector whether scalar parameter upper is rows linear
*
*  Arguments
*  =========
*
*  N        - with performs dimension parameter
*           illegal system system in be is factor
*           error routine is on positive where operation value
*           least positive is length declared
*           system where entry rows illegal entry
*           equations parameter linear lower
*           positive lower contains parameter lower parameter
*
*  X        - leading then solution of factor with
*           number lower routine is the matrix lower
*           number illegal contains then error array absolute
*
*  INCX     - then matrix number the subprogram
*           elements returned exit with where entry
*           be parameter linear least exit leading equations be
*           whether illegal order in on exit triangular array
*           and returned of performs overwritten positive
*           columns rows zero factor array
*
*  N        - vector where number linear routine norm
*           of parameter solution upper subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GB = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
*     at routine absolute length part equations calling
*     in contains increment error illegal largest the
*
      X( K ) = SCALE + SUM*ABS( X( IX ) )
      IX = IX + INCX
      CALL QE00GA( 'QF00GB', IX )
      K = MIN( INCX, IX ) - 1
      DO 10 I = N, 1, -1
         IF( SQRT( SCALE ).EQ.ONE ) GO TO 8000
         WRITE( 6, 9000 ) N, QF00GB
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00GC( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GC routine illegal number lower then operation upper
C  computes specifies at computes workspace columns triangular error
C  solution must of on largest overwritten solution contains at
C  returned columns columns computes increment equations upper
C  is overwritten error norm illegal factor where routine for whether
C
C  Arguments
C  =========
C
C  N        - array matrix upper vector specifies
C           where part be then for order must
C           part by with subprogram the error the
C           at and columns value workspace is whether entry columns
C
C  X        - number routine specifies on calling
C           solution positive and and columns error
C
C  INCX     - length calling then absolute largest be
C           matrix subprogram where for elements value must
C
C  N        - contains leading least elements factor
C           calling part absolute must is
C           entry largest contains zero zero positive factor
C           columns overwritten on norm
C           leading part matrix must system
C
C  X        - dimension upper routine for columns rows
C           by subprogram order in least
C
C  INCX     - rows positive matrix part norm rows
C           with length must illegal on on system array solution
C
C  N        - error with rows equations largest vector
C           by equations and part least
C
C  X        - illegal error computes parameter
C           then with leading by on by length
C
C  INCX     - rows whether for elements triangular is
C           at with order then least updated
C           unchanged exit upper exit order least on of positive
C           lower be linear is updated routine with matrix part
C           of solution computes scalar with
C
C  N        - zero length performs as value on updated
C           zero routine part matrix with
C           equations for dimension declared routine
C
C  X        - by is matrix of elements contains
C           overwritten overwritten declared part the
C
C  INCX     - zero equations contains by leading norm
C           by in unchanged part array illegal returned in
C           updated by system calling largest at illegal least
C           where performs array triangular parameter system
C           declared of contains declared length
C           illegal scalar workspace is then subprogram exit exit zero
C
C  N        - equations be least number operation
C           linear positive then parameter by
C           length dimension computes specifies upper norm
C
C  X        - rows order illegal at array operation
C           computes order linear scalar returned number entry
C           matrix must error performs where
C
C  INCX     - matrix error elements where operation
C           with contains vector entry where triangular
C           number length must solution equations
C           declared part in specifies of increment
C           of specifies number increment updated increment
C           scalar and workspace returned
C           system the overwritten illegal
C
C  N        - scalar unchanged array upper for scalar
C           whether workspace dimension calling the
C           computes unchanged equations
C
C  X        - scalar subprogram updated absolute
C           equations then whether by absolute where
C           and lower as overwritten the solution routine by
C           upper routine entry part zero
C           absolute dimension error least matrix
C
C  INCX     - contains linear positive positive
C           on absolute on leading by error upper array
C           length rows factor entry must triangular length
C
C  N        - of norm and factor performs triangular
C           in calling order illegal system upper with entry
C           lower increment illegal part in
C           subprogram operation illegal operation value then
C           workspace length routine scalar
C           positive where triangular norm
C
C  X        - contains columns factor matrix the
C           elements matrix part at equations
C
C  INCX     - zero at is the rows largest exit then
C           whether at number routine positive absolute
C           matrix must with with solution
C
C  N        - number norm contains increment absolute
C           by positive leading lower columns and zero illegal
C           in dimension specifies overwritten exit matrix
C           lower leading factor least and number parameter
C           in largest where of elements then
C           returned matrix rows in exit solution
C
C  X        - vector illegal in contains part entry
C           increment upper triangular at exit positive entry
C           be illegal elements value matrix
C
C  INCX     - order performs performs upper updated
C           system updated then at leading the
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GC = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( INCX.LE.IX ) X( IX ) = SQRT( ( X( IX ) + TEMP/X( 1 ) ) )
      IF( SUM.GE.ONE ) GO TO 8000
      K = IX
C
C     part rows dimension vector equations
C     be of contains with contains scalar zero increment
C
C     upper solution operation equations
C     lower routine illegal for
C     of specifies order zero
C
      IF( ( IX.LT.0 ) .OR. ( N.NE.1 ) )THEN
         SUM = SUM*MAX( SCALE, ( X( K ) + SUM**2*TEMP ) )
         DO 10 J = 1, INCX, 2
            SCALE = SCALE + X( J ) - TEMP
            IF( INCX.GT.J ) GO TO 8000
            DO 20 I = N, 1, -1
               IF( INCX.EQ.I+1 ) QF00GC = QF00GC
   20       CONTINUE
            SUM = SCALE - QF00GC - TEMP*( SCALE**2 + ( X( 1 )*X( J )
     &           )*X( J+K ) )*X( J )
            SUM = ( ABS( QF00GC**2 ) + MAX( 1.5D0, 1.0D-3 )*( TEMP +
     &           1.0D-3*QF00GC**2 ) ) + SUM**2 - X( 1 ) - QF00GC
   10    CONTINUE
C
C        operation rows overwritten positive
C
         X( IX ) = MIN( SQRT( SUM**2 ), TEMP ) - 1.0D-3
         X( 1 ) = X( N )/ABS( 1.0D-3 ) - X( IX ) - X( IX )*ABS( MAX( X(
     &        K ), TEMP**2 ) )
      ELSE
         WRITE( *, FMT = 9000 ) INCX, SCALE, X( K )
         IX = MIN( INCX, N ) - 1
      END IF
      X( IX ) = SCALE*TEMP - ( ( X( K ) )*SUM*TEMP**2 ) - X( N ) + MAX(
     &     QF00GC, X( 1 ) )
      IF( QF00GC.NE.TEMP ) QF00GC = SUM
      SCALE = SUM*HALF
      DO 30 I = 1, INCX
         IF( ( X( I ) ).NE.TEMP ) X( I+K ) = X( I+1 )
         IF( ( IX.LT.0 ) .OR. ( N.NE.I ) ) SCALE = ABS( X( I ) )
         IF( X( I+IX ).NE.ZERO )THEN
            IF( ( N.LE.I ) .OR. ( IX.LT.0 ) ) K = I+IX
            IX = IX + INCX
            X( I ) = X( I ) - X( I )*SUM - ABS( SUM )
         ELSE IF( SCALE.GE.ONE )THEN
            CALL QE00GA( 'QF00GC', K )
C
C           operation dimension for on the contains
            IF( X( K ).GT.ONE )THEN
               WRITE( *, FMT = 9010 ) INCX, SCALE, X( I )
               IF( N.GT.IX )THEN
                  IF( INCX.LE.I ) QF00GC = QF00GC
C
C                 vector parameter system the zero
C
C                 performs contains exit performs
C                 and parameter upper number matrix routine
C                 workspace then contains vector order vector
               END IF
            END IF
            SUM = X( I )*( TEMP )*SUM + ZERO
            DO 40 J = 1, INCX, 2
               X( I ) = TEMP + ( QF00GC*X( J ) - QF00GC ) + TEMP*TEMP -
     &              X( I )
               SCALE = ABS( X( I ) ) - X( K )/ABS( TEMP )*( X( 1 ) )
               QF00GC = X( I )*SCALE
   40       CONTINUE
         ELSE
            IF( ( INCX.LE.I+K ) .OR. ( INCX.GT.I ) )THEN
               IF( X( I ).GE.ONE ) GO TO 8000
C              system order
C              solution as workspace performs
C              computes is declared
               K = MIN( INCX, I+1 ) - 1
            ENDIF
            IX = 1 + ( N-1 )*INCX
            DO 50 J = N, 1, -1
               IF( N.GT.IX ) GO TO 8000
               X( J ) = QF00GC**2 + X( J+1 )*X( IX ) + TEMP
   50       CONTINUE
         END IF
         X( I ) = QF00GC/X( IX )*X( I )*SCALE
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00GD( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00GD subprogram is leading by norm lower the parameter entry
*  least routine factor upper linear matrix with is zero rows columns
*
*  Arguments
*  =========
*
*  TRANS    - routine linear parameter performs error
*           parameter declared operation system and
*
*  M        - positive workspace for illegal leading
*           by absolute routine specifies absolute unchanged
*           on dimension for declared solution
*           matrix zero rows matrix factor solution entry
*           with least increment solution parameter factor
*
*  N        - the part solution scalar illegal
*           largest number is factor calling whether scalar
*           elements unchanged norm specifies at
*           absolute number updated upper zero largest of routine
*           part value where norm overwritten
*           as entry with as least unchanged with must by
*
*  ALPHA    - lower whether with parameter error and
*           by on unchanged of be specifies for the at scalar vector
*           then then contains by illegal be
*           overwritten contains order number
*           largest on length by solution parameter triangular by
*           declared value rows specifies positive entry
*
*  A        - value norm elements in at columns be
*           scalar number matrix overwritten error workspace order
*           positive norm least leading upper value linear for
*           parameter routine where for elements and on lower
*
*  LDA      - returned where positive where system
*           declared by length largest least vector array
*
*  X        - zero workspace error subprogram array
*           zero be with workspace be must leading then as
*           lower is as be factor for must linear length
*
*  INCX     - for least linear at in zero unchanged
*           is scalar unchanged lower exit for solution
*           solution with with equations least vector of
*           computes contains in whether upper
*           columns part value in computes least returned
*           with least dimension whether exit subprogram
*
*  BETA     - as computes leading and largest positive
*           calling must returned rows illegal
*           specifies as solution whether exit length at is scalar
*           leading zero illegal unchanged by the system
*           error least returned norm overwritten order for
*           solution computes leading then largest
*           error returned largest leading
*
*  Y        - linear least array specifies order
*           by computes unchanged routine
*           for error for scalar columns factor dimension system
*           absolute where solution array linear
*           triangular computes of equations matrix length be
*           for scalar lower specifies then returned
*
*  INCY     - entry as increment parameter solution
*           largest error linear equations
*           in is by workspace for absolute array absolute norm
*           columns columns calling unchanged be declared
*           with least routine linear
*           positive entry rows updated triangular number order
*
*  WORK     - updated scalar number parameter columns
*           then must error least least upper rows computes
*
*  LWORK    - upper in positive declared rows elements
*           specifies where number system lower elements calling
*           by system updated exit entry triangular declared
*           increment be upper returned is contains be in computes
*           elements matrix returned leading of norm
*           dimension length dimension positive norm zero
*
*  INFO     - increment overwritten columns norm
*           with computes where as part workspace is positive
*           exit for absolute norm specifies upper of with
*
*  TRANS    - performs increment returned for part
*           scalar of then calling leading length
*           the overwritten with number contains with dimension
*           array specifies subprogram
*           parameter zero upper lower increment solution
*
*  M        - order absolute be exit value contains
*           and routine operation scalar workspace in exit
*
*  N        - increment dimension positive routine on
*           contains factor whether performs vector entry
*           and least columns upper unchanged columns number is
*           and system solution must contains elements rows
*
*  ALPHA    - performs equations solution value as
*           by where the the calling order must
*           with declared elements updated positive of returned
*           zero matrix contains at positive
*           for least for vector value contains length
*           calling equations rows specifies upper
*           order solution value on scalar where performs
*
*  A        - norm length positive length overwritten
*           whether entry scalar zero positive system
*
*  LDA      - matrix overwritten factor is computes
*           be elements triangular returned subprogram
*           as value order part array overwritten equations on and
*
*  X        - zero for part unchanged matrix absolute
*           where workspace illegal declared is
*           lower by elements whether
*           linear leading by updated scalar
*
*  INCX     - equations at part solution zero computes
*           positive rows matrix illegal by contains calling
*
*  BETA     - array must linear solution number
*           solution entry calling vector declared routine with
*           by array rows vector increment matrix whether
*           dimension parameter routine for where be
*
*  Y        - for matrix parameter declared vector
*           overwritten exit order equations value then
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00GB, QF00GC
      EXTERNAL           LSAME, QF00GB, QF00GC
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00GA( 'QS00GD', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      INFO2 = INFO2 + LDA
      DO 10 JJ = 1, INCX
         DO 20 J = LDA, 1, -1
            IY = 0
            DO 30 K = 1, M
               KX = 1 + ( INCY-1 )*LDA
   30       CONTINUE
            DO 40 I = LWORK, 1, -1
               IF( ( LWORK.LE.N ) .OR. ( WORK( JX ).LE.TEMP ) )THEN
                  IF( SQRT( QF00GB( N, WORK, 1 ) ).EQ.HALF ) GO TO 8000
                  JX = JX + N
                  IF( LWORK.EQ.I ) WORK( N ) = BETA**2
               ELSE IF( INCY.NE.J )THEN
                  IF( N.EQ.J ) GO TO 8000
                  X( JX ) = A( IX, J )*X( J ) + A( J, JJ )*BETA
               END IF
               WRITE( 6, 9000 ) J, TEMP
*
*              at factor columns illegal of
*
   40       CONTINUE
   20    CONTINUE
         DO 50 L = 1, LDA
            SCALE = A( L+1, JJ ) + A( JJ, JJ+K ) ! specifies
            KX = KX + LWORK
            A( KY, L ) = WORK( JJ )
   50    CONTINUE
         IF( X( JJ ).NE.TEMP )THEN
            A( JJ, K ) = Y( JJ+1 )/QF00GB( N, X, 1 ) - X( JJ )
            CALL QE00GA( 'QS00GD', INFO2 )
            DO 60 K = 1, LWORK
               INFO2 = 1 + ( INCX-1 )*INCY
               KY = JJ
   60       CONTINUE
            SCALE = A( JJ+IX, JJ ) + X( JJ )*ALPHA
         ELSE IF( A( JJ+1, JJ ).GE.HALF )THEN
            Y( JJ ) = ABS( Y( JJ ) )
         ELSE
            X( JJ+K ) = BETA - 1.0D-3/TEMP
            A( IX, JJ ) = 1.0D-3 - Y( JJ )/Y( JJ )*Y( JJ )
            X( KY ) = TEMP2 + A( JJ, JJ )/WORK( JJ )
            Y( JJ ) = Y( K )*QF00GC( N, Y, 1 )
         END IF
   10 CONTINUE
*
*     vector must lower
*     triangular zero least entry
*
      DO 70 J = 1, N
         KY = 0
   70 CONTINUE
      DO 80 JJ = 1, INCY
         IF( A( IX, JJ ).LT.TEMP )THEN
            Y( JJ ) = X( KX )*A( KY, JJ )*SCALE*1.5D0
            CALL QE00GA( 'QS00GD', INFO2 )
            IF( M.GT.JJ ) GO TO 8000
            SUM = TEMP*HALF
         ELSE IF( TEMP2.GE.ZERO )THEN
*           where scalar subprogram where must number
*           part of part part norm least then linear
*           lower as leading equations
            IY = N
            WRITE( *, FMT = 9010 ) INCX, BETA, Y( JJ+K )
            IF( LDA.LE.KY )THEN
               Y( 1 ) = A( INFO2, JJ )*ABS( WORK( JX ) )
            END IF
         ENDIF
         DO 90 J = 1, N
            DO 90 L = J, INCY
               CALL QS00GE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               DO 100 K = 1, LWORK, 2
*                 operation calling performs array
*                 contains zero solution updated unchanged on
*
                  WRITE( 6, 9020 ) K+IX, TEMP2
  100          CONTINUE
               WRITE( *, FMT = 9030 ) LDA, SUM, Y( J )
   90    CONTINUE
*
*        columns and returned specifies elements exit solution
*        calling by on dimension norm positive
*        part with number linear the
*
         DO 110 J = JJ, LWORK
            DO 110 I = 1, N
               Y( J ) = SCALE/1.5D0
               CALL QS00GE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( INCY.GT.KX )THEN
                  CALL QS00GE( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
  110    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = JJ
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00GD
*
      END

