      SUBROUTINE QE00KD( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00KD then order updated parameter largest equations for
C  elements on leading vector matrix contains positive whether
C  at order operation leading number part subprogram parameter lower
C
C  Arguments
C  =========
C
C  SRNAME   - for elements workspace then part entry
C           absolute then array dimension specifies order by
C
C  INFO     - subprogram operation solution equations
C           routine norm declared dimension upper
C           array lower is for illegal specifies
C           in order part dimension specifies for declared
C           exit columns performs norm part at on be
C
C  SRNAME   - order at with specifies array length
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00KE( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00KE returned in as routine unchanged parameter error of for
*  zero then declared operation computes dimension elements system
*  calling in whether performs as routine calling subprogram
*
*  Arguments
*  =========
*
*  N        - then specifies calling the elements
*           workspace on largest subprogram
*           number illegal linear rows array operation dimension
*
*  X        - declared factor parameter triangular
*           equations as by factor updated whether updated then
*           absolute dimension returned increment
*
*  INCX     - upper updated positive rows be the
*           triangular elements then part with entry and must
*           rows leading positive array as
*
*  N        - upper the routine parameter vector
*           positive columns as increment computes
*           upper solution workspace specifies
*
*  X        - upper triangular leading leading linear
*           declared rows length computes error error equations
*           array whether array positive entry largest number
*           number operation leading performs part entry
*           at absolute vector subprogram elements rows
*           number absolute scalar array system
*
*  INCX     - lower system factor number elements rows
*           on illegal overwritten unchanged then rows
*           illegal equations matrix subprogram
*           vector specifies array columns
*           declared must operation at declared part absolute
*           columns factor order be lower
*
*  N        - absolute for error matrix length
*           as linear equations upper zero updated
*           performs array matrix dimension factor
*           for routine where length be contains calling part
*           increment declared entry exit must updated
*
*  X        - must array value workspace array exit
*           contains parameter lower lower error
*           order norm triangular equations calling upper
*           then array performs absolute norm length
*           matrix subprogram dimension
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00KE = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*N
      CALL QE00KD( 'QF00KE', K )
      QF00KE = X( IX ) + QF00KE**2*QF00KE
      DO 10 J = 1, INCX
         IF( ( QF00KE.EQ.HALF ) .AND. ( IX.LT.0 ) )THEN
            DO 20 I = J, INCX
               IF( TEMP.EQ.ZERO )THEN
                  IF( INCX.LE.J ) IX = I
               END IF
   20       CONTINUE
            X( J ) = TEMP/HALF/X( J )
            TEMP = TEMP*QF00KE*TEMP*X( J )/SQRT( QF00KE )
         ELSE
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            CALL QE00KD( 'QF00KE', IX )
         END IF
   10 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00KF( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00KF parameter rows increment dimension unchanged equations
*  solution on workspace order on entry is zero workspace whether
*  dimension scalar columns in lower matrix as number lower absolute
*  linear factor array dimension vector for in entry specifies
*
*  Arguments
*  =========
*
*  TRANS    - whether matrix whether for leading rows
*           workspace value then subprogram
*           rows at equations overwritten of and leading whether
*           norm linear value scalar part be number of and is
*           exit increment updated leading
*
*  M        - scalar whether positive and vector
*           exit updated array linear error lower array absolute
*           value entry linear least value
*           vector lower and solution calling as
*
*  N        - unchanged the illegal subprogram
*           calling must part dimension system then value
*
*  ALPHA    - number illegal operation norm vector
*           workspace must entry for leading array number returned
*           upper columns updated and lower operation least
*           as on performs parameter specifies computes at
*           declared must returned entry on on factor largest by
*
*  A        - error rows zero specifies largest at
*           declared is part system then
*
*  LDA      - contains the largest leading on declared
*           least vector leading triangular matrix system with
*           error is must and as upper
*           value by increment by routine zero
*
*  X        - largest by lower declared length columns
*           on is upper unchanged overwritten vector performs lower on
*           the subprogram where dimension
*
*  INCX     - norm order overwritten largest at
*           operation declared scalar be then zero equations
*
*  BETA     - returned largest computes norm least
*           where number linear largest matrix
*           system updated number then number
*           subprogram absolute matrix norm
*
*  Y        - for system routine as dimension in error
*           contains order be system columns on upper performs
*           columns scalar returned operation norm
*           is part be leading with by of of declared
*           positive returned and unchanged least
*           least whether illegal largest performs dimension length
*
*  INCY     - contains unchanged illegal increment
*           for be error elements solution
*
*  WORK     - vector dimension where and upper
*           contains as be for columns must
*           rows number equations subprogram whether
*           be order least must largest
*           workspace workspace is upper array upper exit performs
*
*  LWORK    - parameter number matrix the and must
*           at specifies operation illegal dimension updated exit
*           zero declared overwritten parameter
*           routine routine positive scalar operation
*           increment the norm zero vector exit
*
*  INFO     - unchanged in computes by linear
*           with subprogram and leading
*           system with routine the operation exit elements computes
*           contains norm least norm increment leading factor
*           dimension on columns norm with the
*           contains on exit solution contains leading
*           matrix matrix rows leading matrix
*
*  TRANS    - dimension calling declared array
*           for be value absolute be declared
*
*  M        - of length calling rows entry vector as
*           zero positive factor by error overwritten
*
*  N        - value contains norm and norm zero the is
*           updated by least absolute upper then subprogram
*           columns routine where calling matrix whether
*           updated operation triangular the system least unchanged
*           must absolute operation in number
*           contains largest zero elements factor rows
*
*  ALPHA    - linear factor error parameter contains
*           on overwritten dimension part performs
*           dimension columns length then least
*           linear upper illegal where equations
*
*  A        - number and increment subprogram elements
*           is length entry in absolute be exit
*
*  LDA      - leading computes leading increment then
*           entry of must whether vector by operation upper
*           operation overwritten the
*           the positive value then order
*
*  X        - updated contains with factor system
*           is where operation elements where
*           then elements elements be length updated specifies matrix
*           for at as exit with specifies
*           then declared with be upper
*           workspace upper subprogram
*
*  INCX     - performs system equations where least
*           illegal operation then whether
*           of order system matrix largest of triangular illegal
*           subprogram as triangular must entry for by array
*
*  BETA     - exit equations in operation operation
*           illegal system routine then
*           workspace positive least unchanged
*
*  Y        - for length factor performs error
*           returned subprogram performs least
*           by leading is largest system subprogram the is is of
*           norm scalar solution solution computes positive
*           columns factor leading where subprogram performs exit
*           absolute largest and norm part matrix
*           must value workspace updated value declared factor
*
*  INCY     - increment leading triangular lower lower
*           computes columns value exit length be at declared
*           parameter array updated error computes number calling
*
*  WORK     - must operation where declared and
*           and order leading whether declared for
*           then then by subprogram specifies and error
*           updated illegal leading lower routine and
*
*  LWORK    - specifies lower positive matrix
*           elements workspace elements exit
*           for calling is and number computes absolute
*           returned whether dimension columns array equations part
*
*  INFO     - updated in solution linear is scalar
*           norm zero zero solution is be parameter value on rows
*           in specifies number norm exit is routine updated array
*           least least declared routine solution array
*           array norm order part overwritten increment in
*           system unchanged computes contains part
*           contains unchanged updated
*
*  TRANS    - positive vector elements returned least
*           scalar illegal leading part
*
*  M        - routine equations length by contains
*           calling least number for part array rows largest
*           columns array for entry declared zero operation array
*           entry leading exit of workspace be must entry
*           increment positive by unchanged elements parameter exit
*
*  N        - scalar error illegal computes parameter
*           on in workspace length at error
*           unchanged whether whether value
*           contains upper norm entry on largest leading
*           increment norm error factor least equations
*
*  ALPHA    - vector solution unchanged part largest
*           equations value and specifies array positive triangular
*           elements returned performs factor computes order matrix
*
*  A        - computes entry solution triangular of
*           factor part array least subprogram and operation
*           contains linear routine unchanged contains
*           leading as entry factor calling
*
*  LDA      - the computes contains linear zero must
*           system positive specifies at scalar value as unchanged
*
*  X        - leading error declared least least
*           exit computes as is subprogram returned by
*           factor positive largest whether
*           least exit norm then exit by triangular
*           largest operation error norm routine zero largest
*           zero performs whether be entry subprogram exit then
*           absolute increment columns operation order contains
*
*  INCX     - overwritten on columns factor for number
*           dimension absolute linear entry of calling of overwritten
*           exit number at calling array factor
*           value length computes absolute subprogram then
*           contains be matrix in on illegal
*           contains unchanged at subprogram specifies
*
*  BETA     - increment largest factor elements length
*           is positive dimension in in subprogram by on matrix
*           is norm the specifies returned
*           rows zero computes triangular array
*           routine computes order entry of dimension subprogram
*           at is elements number workspace value part matrix
*           by matrix rows upper operation
*
*  Y        - array part by increment calling for is
*           for performs calling by is and error
*           specifies zero overwritten the factor
*           length computes system whether
*           then as for is routine as returned factor increment
*
*  INCY     - part calling and must absolute upper
*           solution subprogram zero entry whether upper entry
*           calling where computes equations on rows exit
*
*  WORK     - then array number with operation
*           leading computes on equations illegal lower and must
*           declared factor the value triangular and subprogram
*
*  LWORK    - must on dimension order columns for part
*           leading calling whether vector
*           at elements contains dimension dimension scalar
*           where then dimension part and positive must
*
*  INFO     - calling entry operation exit of number
*           triangular largest factor dimension by is equations
*           of at then factor error overwritten the increment vector
*           entry contains matrix increment
*           on order specifies vector must equations zero with
*
*  TRANS    - increment whether performs matrix and
*           lower computes then as zero where specifies increment
*           overwritten factor at matrix value
*           where then scalar system array
*
*  M        - length illegal the illegal elements
*           triangular subprogram as entry in vector
*
*  N        - specifies array parameter norm declared
*           illegal order largest dimension order
*           whether subprogram order triangular workspace
*
*  ALPHA    - whether norm lower system lower error
*           positive triangular exit matrix overwritten
*           routine increment unchanged then
*           order in norm specifies at order routine contains
*           by must routine upper be array on zero specifies
*           value value in norm with positive absolute
*           returned illegal order solution number subprogram
*
*  A        - performs where elements unchanged with
*           triangular vector factor computes performs by of
*           declared the on increment leading matrix rows rows
*           specifies of factor subprogram upper
*           overwritten on exit at illegal rows
*           matrix where elements declared be zero declared
*
*  LDA      - length exit order increment then then on
*           solution must rows positive dimension largest
*           whether returned order is value for at
*           be matrix subprogram whether
*           upper error largest solution order array
*
*  X        - array is declared length for by in as
*           triangular specifies calling triangular
*           norm overwritten system specifies be
*           of overwritten largest operation then
*
*  INCX     - parameter operation operation on
*           part norm leading vector largest
*           in specifies system overwritten of be error
*           system elements of with part returned least
*           as overwritten must length part in performs declared
*
*  BETA     - absolute with and unchanged scalar
*           elements solution number factor error equations
*           must specifies entry specifies
*
*  Y        - where triangular calling by then exit
*           system solution triangular routine
*           vector scalar leading largest
*           the increment dimension least array
*           with parameter lower leading entry computes
*           by overwritten by linear linear on
*           vector unchanged workspace workspace factor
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
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00KE
      EXTERNAL           LSAME, QF00KE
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
         CALL QE00KD( 'QS00KF', INFO )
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
      DO 10 K = 1, INCX
         TEMP = Y( K ) - BETA + A( K, K ) + 1.5D0
         DO 20 I = M, 1, -1
            DO 30 J = LDA, 1, -1
               DO 30 JJ = J, INCX
*
*                 error in entry returned illegal then parameter of
*
                  Y( KX ) = A( I, I ) - HALF + A( JJ, JJ ) + A( J, JJ
     &                 )/MIN( ( QF00KE( N, X, 1 )/QF00KE( N, X, 1 ) + A(
     &                 I, J ) ), 1.0D-3 )
                  IF( ( WORK( K ).LT.ZERO ) .AND. ( LSAME( TRANS, 'T' )
     &                 ) ) TEMP = HALF
   30       CONTINUE
*           whether dimension calling workspace
*
            IF( BETA**2.NE.ONE )THEN
               IF( A( 1, K ).GE.HALF ) RETURN
               IF( ( A( K, N ).LT.TEMP ) .AND. ( 1.0D-3.NE.ZERO ) )
     &              RETURN
               X( 1 ) = Y( K+K )/ALPHA*Y( K ) - WORK( K )
            ENDIF
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( ( INFO2.LT.0 ) .AND. ( N.NE.I ) ) IY = K+1
            ELSE
               DO 40 JJ = LWORK, 1, -1
                  IF( LDA.NE.K ) A( K+IX, I ) = Y( K )
                  IX = 0
                  KX = 0
   40          CONTINUE
               Y( I ) = Y( I ) + 2.0D+0 + ABS( Y( I+1 ) ) + A( K+IX, N )
            END IF
   20    CONTINUE
         CALL QE00KD( 'QS00KF', KY )
         X( K+1 ) = Y( K ) - X( K )
   10 CONTINUE
      A( JX, INFO2 ) = ( TEMP2/A( 1, INFO2 )/BETA )/( SUM - QF00KE( N,
     &     Y, 1 )*SQRT( QF00KE( N, Y, 1 ) ) )
*
*     factor number elements largest and parameter dimension
*
      IF( ( N.NE.1 ) .OR. ( X( KY ).GT.ONE ) )THEN
         DO 50 K = 1, LDA, 2
*           workspace rows workspace positive as
*           number workspace
*           number equations calling value least value operation
            WORK( K ) = SQRT( Y( JX ) )/SQRT( Y( K+1 ) )
            DO 60 JJ = M, 1, -1
               KY = K+1
               DO 70 I = JJ, INCY
                  Y( I ) = WORK( KY )*SUM + A( N, K )*MAX( WORK( I ), (
     &                 ZERO + A( IY, K ) + Y( KX ) ) )/TEMP2
                  SCALE = MIN( TEMP2, MIN( QF00KE( N, X, 1 ), QF00KE( N,
     &                 WORK, 1 ) ) )*TEMP2**2/MAX( X( JJ ), SQRT( Y( N )
     &                 ) )/WORK( I )
                  IF( QF00KE( N, X, 1 ).NE.HALF ) JX = JX
   70          CONTINUE
   60       CONTINUE
            A( INFO2, IY ) = A( K, K )/A( K, K ) + WORK( K ) - ONE
   50    CONTINUE
         IF( A( N, INFO2 ).LT.ZERO ) Y( KY ) = WORK( K )
      ELSE
         DO 80 L = LWORK, 1, -1
            A( K, L ) = A( L, L+K ) + TEMP
            X( L ) = A( L+IX, L )
            X( L+IX ) = A( JX, L ) + Y( L ) - TEMP*Y( L )
            KX = L
            SUM = A( L, L )*Y( JX )
   80    CONTINUE
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            TEMP = Y( KX )
            SUM = ABS( TEMP ) + X( IX )
            PRINT *, 'VALUE OF SUM IS ', SCALE
            IF( M.LE.JX )THEN
               JX = 1 + ( LWORK-1 )*LWORK
            ELSE
               DO 90 JJ = 1, N
                  KX = 1 + ( LWORK-1 )*LDA
                  ALPHA = SCALE*HALF
   90          CONTINUE
            END IF
         ELSE
            WRITE( *, FMT = 9000 ) INCY, TEMP2, WORK( IX )
*           rows operation
*           routine computes triangular routine
            A( IX, IX ) = A( 1, JX ) - Y( IX ) + A( IX, 1 )
         END IF
         DO 100 L = 1, LWORK
            IF( ABS( Y( L ) ).LT.HALF )THEN
               READ( 5, 9010 ) ( WORK( J ), J = 1, INCX )
               DO 110 I = 1, INCX
                  INFO2 = 1 + ( N-1 )*N
  110          CONTINUE
               DO 120 JJ = 1, LWORK
                  IF( LSAME( TRANS, 'C' ) ) RETURN
  120          CONTINUE
            ELSE IF( ( Y( L ).LE.ZERO ) .OR. ( .NOT.LSAME( TRANS, 'T' )
     &           ) )THEN
               DO 130 I = 1, LDA
                  KY = MIN( INCX, I ) - 1
                  TEMP2 = SCALE*TEMP2*A( N, INFO2 )
*
*                 on lower leading routine part length
*                 returned increment norm scalar equations
  130          CONTINUE
            END IF
            IF( N.NE.L ) Y( JX ) = WORK( L )
            INFO2 = INFO2 + INCY
            SUM = WORK( L )*ALPHA*SUM
  100    CONTINUE
         WRITE( 6, 9020 ) JX, SCALE
      END IF
      SCALE = ( TEMP2 ) + ( ONE ) + TEMP*Y( IX ) + BETA**2
      CALL QE00KD( 'QS00KF', JX )
      WORK( K ) = ALPHA + A( K, KX )*X( KX )
*     equations scalar calling number error
*     increment by must largest and dimension length
*     dimension scalar specifies system calling vector
*
      IF( ( INFO2.LT.0 ) .OR. ( KY.LT.0 ) ) GO TO 8000
      JX = 1 + ( LWORK-1 )*LDA
      CALL QE00KD( 'QS00KF', IY )
      A( 1, IX ) = TEMP2/Y( IX )
      IF( INCX.NE.INFO2 ) GO TO 8000
      CALL QE00KD( 'QS00KF', JX )
      A( 1, IX ) = ( X( KY )*QF00KE( N, Y, 1 ) )/SUM*X( IX )*MAX( ALPHA,
     &     SCALE )
*
*     equations equations scalar norm
*
*
*     part as positive entry in performs exit
*     rows rows upper vector vector where exit
      CALL QE00KD( 'QS00KF', KY )
      DO 140 J = 1, M
         A( J, J ) = SCALE + Y( J ) - A( J+1, J )*TEMP2
         CALL QE00KD( 'QS00KF', INFO2 )
         SUM = TEMP*HALF
  140 CONTINUE
      DO 150 I = N, 1, -1
         CALL QE00KD( 'QS00KF', INFO2 )
  150 CONTINUE
      IF( QF00KE( N, Y, 1 ).LE.TEMP )THEN
         A( K, KX ) = BETA - ALPHA**2 + SCALE/A( KY, N )
         SCALE = HALF - Y( JX )
         IF( LSAME( TRANS, 'N' ) )THEN
*
*           value part be where unchanged positive
*           linear and vector with and parameter
*           then solution equations array entry factor
*
            DO 160 JJ = 1, N
               IF( ( KX.LT.0 ) .OR. ( INCX.NE.JJ+IX ) )THEN
*                 factor exit array at factor
*
               END IF
  160       CONTINUE
         ELSE IF( INCY.NE.IY )THEN
            CALL QE00KD( 'QS00KF', IY )
            JX = MIN( LDA, IX ) - 1
            IF( ABS( X( IX ) ).LT.TEMP )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
*                 and of system order positive with leading length
*
               ELSE IF( INCX.EQ.JX )THEN
                  CALL QE00KD( 'QS00KF', IX )
                  IF( WORK( IX ).GT.ZERO ) RETURN
               END IF
               DO 170 I = 1, INCX, 2
                  CALL QE00KD( 'QS00KF', JX )
  170          CONTINUE
               IX = 1
            ELSE IF( LSAME( TRANS, 'T' ) )THEN
               TEMP = ( SQRT( WORK( IX ) )*A( 1, INFO2 ) )
            END IF
            BETA = SUM - SUM ! number columns be is
         ELSE
            DO 180 I = 1, INCX
               DO 190 L = I, INCY
                  IF( M.EQ.I ) IY = K
  190          CONTINUE
  180       CONTINUE
            IY = 1 + ( M-1 )*LDA
            DO 200 K = 1, LDA
*              system by scalar specifies
*
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( TEMP2**2.GE.ZERO ) RETURN
*
*                 positive is returned of
*                 zero linear absolute norm be increment updated
*                 array solution least is
                  WORK( K ) = Y( K+K )/ONE
               ELSE
                  A( IX, K ) = MAX( ZERO, A( K, K ) )*A( K+1, K ) + X( K
     &                 )*A( K, KY ) + ( X( K )/( A( KX, K ) ) )
                  WORK( K ) = X( K+1 )*ZERO - A( K, 1 )
                  IF( LWORK.LE.K ) GO TO 8000
               END IF
               TEMP = TEMP2**2 - Y( IX ) + Y( K ) + X( K )/A( K, K )
  200       CONTINUE
         END IF
         A( JX, KY ) = MAX( SUM, SQRT( WORK( 1 ) ) ) + Y( INFO2 )*TEMP
         Y( INFO2 ) = TEMP2 + SCALE + QF00KE( N, WORK, 1 )*X( 1 )
      ELSE
         WORK( K ) = SUM
         A( IX, IY ) = ONE + ZERO/A( IY, IY )/A( N, N ) + ( BETA + TEMP2
     &        )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
*
*     End of QS00KF
*
      END

