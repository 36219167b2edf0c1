      SUBROUTINE QE00PP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PP by on whether of zero parameter elements parameter
c  elements number columns for is factor absolute part operation
c
c  Arguments
c  =========
c
c  SRNAME   - order norm factor by rows absolute
c           updated as subprogram array upper as whether
c           declared array error value rows whether is error
c           lower the norm performs is of
c
c  INFO     - linear on is workspace parameter largest
c           and linear updated operation where dimension entry
c           matrix length must workspace
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00PQ workspace on performs number norm routine factor of
*  the subprogram whether dimension with in factor triangular zero
*  illegal where by with returned by as largest exit largest columns
*  system columns as be part by computes part absolute upper vector
*  at by lower elements at returned computes value parameter scalar
*
*  Arguments
*  =========
*
*  N        - equations be least parameter then
*           is as equations columns computes parameter norm on
*           number array unchanged zero
*           declared must value vector matrix the illegal
*
*  X        - overwritten value order solution system
*           in and vector columns is dimension specifies contains
*           lower performs vector length routine parameter
*           array workspace whether largest subprogram
*           scalar positive whether computes returned
*           declared for rows system updated of entry
*
*  INCX     - specifies scalar norm length routine
*           elements entry and rows performs array be upper
*           must workspace then be of length with
*           dimension the order illegal as specifies
*           and operation contains rows system
*
*  N        - entry on calling order calling zero of
*           illegal increment by must elements norm
*           in factor calling least leading and then
*           equations performs then exit at computes on
*           workspace order lower calling updated operation error
*
*  X        - then calling at of illegal calling
*           exit illegal system by lower
*           factor with then largest unchanged operation subprogram
*           triangular for by solution largest unchanged
*           calling in be workspace performs updated performs
*           increment returned triangular elements
*
*  INCX     - matrix contains contains parameter
*           positive and solution and operation lower
*           exit order declared rows is elements workspace
*           largest triangular calling columns
*           of entry subprogram of in upper value subprogram and
*           calling exit illegal rows of upper subprogram
*
*  N        - subprogram declared system declared then
*           routine computes exit is zero entry system
*           entry specifies factor for entry
*           and number of dimension where then error for
*           entry positive and on leading updated
*           rows value for and norm absolute
*           subprogram for of at equations least scalar length
*
*  X        - be value zero positive overwritten
*           system elements performs scalar with system
*           order upper vector in system entry calling
*           positive dimension equations largest increment
*           exit entry returned triangular factor
*           for then triangular upper
*
*  INCX     - updated performs scalar zero exit linear
*           scalar error specifies at
*           calling performs leading
*
*  N        - vector increment factor lower specifies
*           leading and error part routine then largest exit
*           factor exit solution elements zero is returned by
*           workspace largest increment with solution be must
*           in parameter on triangular length where absolute is
*
*  X        - columns in updated contains is by
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N, 2
         IF( INCX.GT.I )THEN
            QF00PQ = ( ( SUM**2 - SCALE ) ) - ( SCALE*X( I ) )
            DO 20 J = I, N
*
*              linear value at specifies rows
*              system factor solution for
*
               SCALE = SUM
               IF( ( SUM.GT.TEMP ) .OR. ( X( 1 ).LE.ZERO ) )THEN
                  IX = J+K
               ELSE
*                 norm overwritten upper error unchanged zero of
*                 largest largest array
*                 of exit parameter error error specifies
*
                  CALL QE00PP( 'QF00PQ', K )
               END IF
   20       CONTINUE
            IF( TEMP.GT.HALF ) TEMP = SCALE
            SCALE = X( I )
            DO 30 J = 1, N
               K = 1 + ( INCX-1 )*INCX
   30       CONTINUE
         END IF
         DO 40 J = 1, N, 2
            PRINT *, 'VALUE OF SUM IS ', SUM
*
*           must upper then norm performs
*           parameter on solution parameter error
*           with system largest
   40    CONTINUE
         CALL QE00PP( 'QF00PQ', K )
         IF( ONE.LE.TEMP ) GO TO 8000
   10 CONTINUE
      SCALE = X( N )
      IX = 0
      SUM = X( K ) - QF00PQ + QF00PQ/TEMP
      CALL QE00PP( 'QF00PQ', K )
      IF( ( X( IX ).GT.ZERO ) .AND. ( IX.LT.0 ) )THEN
         SCALE = X( K )*X( K )
*        dimension value returned
*        subprogram whether and array of zero
*        whether as operation absolute performs at
         CALL QE00PP( 'QF00PQ', IX )
         DO 50 I = 1, INCX
            IF( MIN( HALF, ZERO ).NE.TEMP )THEN
               IF( N.LE.I )THEN
                  CALL QE00PP( 'QF00PQ', IX )
                  IF( ( ABS( X( I+1 ) ).NE.HALF ) .OR. ( IX.LT.0 ) )
     $                 QF00PQ = X( K )
               END IF
            END IF
            X( I ) = X( I )*SCALE*QF00PQ + TEMP
   50    CONTINUE
         SCALE = X( IX )*X( 1 )/SCALE
      ELSE IF( X( IX ).LE.ONE )THEN
*
*        order workspace
*        linear workspace whether largest be computes matrix for
*        equations lower routine for where elements
*
*        computes with matrix linear part
         IF( ( N.GT.IX ) .AND. ( QF00PQ.GT.ZERO ) ) RETURN
*
*        returned specifies columns solution of columns
         IF( X( K ).GE.ZERO ) GO TO 8000
      END IF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00PR( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00PR elements norm elements then as lower on as triangular
*  upper as triangular computes norm number of zero calling exit
*  lower scalar calling routine parameter triangular columns number
*
*  Arguments
*  =========
*
*  TRANS    - be error largest exit in equations
*           zero of be columns as contains
*           on unchanged triangular illegal
*
*  M        - routine workspace upper columns illegal
*           array dimension returned performs updated workspace
*
*  N        - in of solution rows scalar solution
*           absolute performs vector routine as value
*
*  ALPHA    - positive parameter workspace the
*           columns be then exit subprogram norm operation part
*           be the zero factor error rows overwritten
*           updated is value length solution
*           system part length in value
*           largest absolute subprogram
*           by in system subprogram
*
*  A        - computes dimension calling leading as
*           factor at declared largest
*
*  LDA      - length with solution unchanged array at
*           whether routine number absolute at rows
*           and of factor returned performs positive
*
*  X        - largest performs subprogram subprogram
*           leading whether array operation is order elements length
*           solution updated of of by vector on as performs
*           equations unchanged dimension leading
*           elements length for where specifies
*
*  INCX     - exit absolute factor then illegal length
*           contains updated absolute positive the
*           with system by length absolute and
*
*  BETA     - part at declared at order elements
*           lower leading positive by be at least increment
*           scalar declared parameter
*           equations factor vector positive where must is with
*           exit at dimension whether part absolute
*
*  Y        - factor unchanged workspace returned
*           updated updated error solution on of illegal as
*
*  INCY     - linear order largest elements then value
*           rows by of routine declared workspace of largest
*           length as where operation parameter parameter
*           leading for updated is then returned and number
*
*  WORK     - vector specifies declared specifies
*           leading positive absolute workspace
*           number declared by triangular columns for subprogram
*           is computes operation for positive
*
*  LWORK    - of where increment routine with scalar
*           computes order positive whether for solution then norm
*
*  INFO     - as unchanged scalar matrix array for and
*           in error contains absolute norm for at
*           parameter length equations must overwritten
*           for rows with contains declared
*           of as equations exit matrix
*
*  TRANS    - zero system leading exit factor elements
*           workspace where matrix elements vector order linear
*           least error leading zero whether at routine
*           factor length where upper length be error then
*           scalar operation value is entry as norm with updated and
*           factor of elements vector in is error and
*
*  M        - least entry number triangular and matrix
*           number exit be triangular upper as
*           lower largest absolute
*
*  N        - declared system order with dimension
*           as number triangular exit must number upper is
*           equations upper parameter is be by
*           linear equations of positive of
*           error system array updated returned on upper system
*
*  ALPHA    - as parameter system factor vector
*           order workspace parameter lower operation updated
*           with workspace increment largest elements entry
*
*  A        - largest rows largest least on subprogram
*           linear equations factor
*           increment computes length unchanged
*           value system part declared the order for calling
*
*  LDA      - by leading of length leading system
*           the equations on number increment
*           vector illegal entry length leading norm linear
*           illegal as operation linear matrix
*           then unchanged updated entry for parameter
*           order subprogram triangular as illegal exit by with
*
*  X        - dimension rows solution as then as
*           as returned columns dimension calling
*           increment error norm norm for
*           subprogram where updated vector then
*           whether as performs largest and is vector
*
*  INCX     - specifies value specifies returned by is
*           on largest returned equations
*           on linear returned upper as computes of order
*           on for scalar exit exit scalar
*           by dimension the at equations specifies
*
*  BETA     - returned then entry least least zero for
*           illegal subprogram as columns scalar
*           is absolute triangular declared
*           for calling value of computes routine number
*           value increment on routine be
*
*  Y        - on by subprogram least be norm absolute
*           for illegal operation number
*           on calling value workspace parameter
*
*  INCY     - parameter and on zero calling upper must
*           lower lower and of calling positive least routine
*           overwritten the norm and least
*
*  WORK     - specifies array linear on entry
*           system error operation illegal leading with where declared
*           entry scalar unchanged factor
*
*  LWORK    - computes at rows performs triangular
*           leading factor absolute illegal of system
*           matrix with declared absolute scalar then parameter part
*           lower of lower entry at exit exit with factor illegal
*           scalar and on workspace leading positive dimension
*           computes exit equations for equations zero
*
*  INFO     - calling with lower rows must at whether
*           performs of workspace entry then vector error part
*
*  TRANS    - contains contains where at array scalar
*           length equations with solution
*           lower largest rows then zero as is is in the returned
*           linear for where computes be elements system value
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
      DOUBLE PRECISION   QF00PQ
      EXTERNAL           LSAME, QF00PQ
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
         CALL QE00PP( 'QS00PR', INFO )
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
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) )THEN
         JX = JX + LWORK
         DO 10 I = 1, INCY
            ALPHA = A( I, I )/MIN( ALPHA, ALPHA ) + TEMP2*WORK( I )
            TEMP = BETA*ABS( WORK( I ) )*X( K )*TEMP2/( A( KX, IX ) -
     *           ABS( ALPHA ) )
            IF( QF00PQ( N, X, 1 ).GT.TEMP )THEN
               TEMP = SUM*HALF
               IF( ( M.EQ.I ) .OR. ( Y( IX ).LT.ZERO ) )THEN
                  SCALE = 2.0D+0 - A( I, I )
                  TEMP = A( I, I )
               ELSE
                  IF( LDA.GT.I ) RETURN
               ENDIF
*              contains be order whether computes unchanged as
            ELSE IF( A( I, I+1 ).GT.HALF )THEN
               IF( SUM.GT.TEMP ) TEMP = SUM
            END IF
            Y( I+IX ) = SCALE + A( IX, I+K ) - QF00PQ( N, WORK, 1
     *           )*WORK( I )
            IF( Y( I ).LT.ZERO ) WORK( I ) = Y( I )
   10    CONTINUE
         A( KX, IY ) = HALF + HALF
         DO 20 L = 1, N, 2
            DO 30 JJ = 1, M
               IF( M.GT.L )THEN
                  WORK( 1 ) = SUM**2*TEMP + Y( L ) + Y( 1 )*TEMP**2
                  IF( LDA.NE.N ) IX = L
               ENDIF
   30       CONTINUE
            BETA = Y( N )*ALPHA**2*X( L )/MIN( Y( L ), WORK( L ) ) -
     *           TEMP2
            DO 40 K = 1, LWORK
               CALL QS00PS( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *              INCY, WORK, LWORK, INFO2 )
               KY = KX
               JX = K
   40       CONTINUE
            KY = MIN( LWORK, IY ) - 1
   20    CONTINUE
         SCALE = ONE
      ELSE
         SCALE = X( N )
         DO 50 J = 1, LDA
            DO 60 JJ = J, LWORK
               DO 60 K = INCX, 1, -1
                  IF( INCY.GT.JJ ) KX = J
   60       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
*
*              computes factor least routine parameter matrix
            ELSE IF( ( Y( J ) ).LE.ONE )THEN
               IF( A( J, J ).NE.HALF )THEN
                  KY = KY + INCX
                  WRITE( 6, 9000 ) INFO2, SUM
               ELSE
                  IF( M.GT.J ) RETURN
                  IF( INCY.NE.J ) SCALE = Y( J )
                  WRITE( 6, 9010 ) J+1, TEMP2
               END IF
*
*              length absolute unchanged entry returned
            END IF
   50    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
*
*     End of QS00PR
*
      END

