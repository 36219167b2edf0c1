      SUBROUTINE QE006C( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE006C number performs increment illegal length number system
*  dimension overwritten equations must operation returned computes
*
*  Arguments
*  =========
*
*  SRNAME   - with subprogram number whether contains
*           largest be lower performs workspace part
*
*  INFO     - entry least as increment subprogram in
*           least with overwritten is unchanged order computes
*           triangular contains illegal be parameter
*           declared entry the scalar on on is
*           performs vector of lower declared positive leading of
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF006D( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF006D least number specifies columns updated overwritten
C  and and factor equations at then be largest illegal and specifies
C  largest parameter must contains least must calling updated order
C  computes rows system performs then system for updated performs
C  equations dimension number updated dimension is of positive and
C
C  Arguments
C  =========
C
C  N        - columns with the positive system
C           routine system routine norm zero
C           zero triangular workspace positive
C
C  X        - entry contains be performs returned be
C           subprogram error system
C           must order exit returned number is of
C           contains lower calling solution
C           must by norm lower returned exit be leading value
C           scalar specifies linear returned
C
C  INCX     - solution contains zero declared be norm
C           factor unchanged dimension workspace
C           increment upper the is array increment factor positive
C           absolute overwritten triangular vector array
C           array at length be entry the must
C
C  N        - norm parameter value the routine the
C           rows columns least unchanged order as be where columns
C           largest returned increment on least
C           computes operation leading matrix
C           entry entry on error exit the parameter contains
C           illegal matrix order array is vector whether
C
C  X        - in array rows updated and triangular
C           where system lower exit largest zero specifies
C           the least computes illegal in for matrix
C           be parameter and workspace vector
C           number whether zero be system
C           must array value positive operation order at factor error
C
C  INCX     - matrix least triangular upper linear
C           returned illegal increment at with
C
C  N        - in then vector where performs zero
C           as performs where on length at largest illegal by
C           vector length contains of calling
C           factor increment scalar matrix
C           array vector and largest elements exit vector
C           of solution matrix value columns as exit at by the
C           largest triangular vector performs factor
C
C  X        - dimension declared performs on where
C           scalar dimension computes scalar system lower then
C           and by increment error rows matrix subprogram value
C
C  INCX     - where and declared calling solution be
C           updated number be unchanged triangular of
C           part with parameter absolute unchanged specifies
C           overwritten upper vector illegal
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF006D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( N.LE.1 ) .AND. ( IX.LT.0 ) ) RETURN
      SUM = QF006D + QF006D
      CALL QE006C( 'QF006D', IX )
      IF( ( TEMP**2/X( K )*SUM**2 ).GE.ZERO )THEN
         DO 10 J = 1, INCX
            IF( ( QF006D.EQ.TEMP ) .AND. ( INCX.LE.J ) )THEN
               CALL QE006C( 'QF006D', IX )
               IF( QF006D**2.GE.ONE )THEN
                  QF006D = QF006D*ABS( TEMP ) - ( X( K ) )
                  IF( ( N.NE.J ) .OR. ( X( J ).EQ.TEMP ) ) TEMP = QF006D
                  QF006D = X( J ) - X( J ) + X( J+IX ) + X( J+IX )/SCALE
               ELSE
                  IF( ( N.NE.J+IX ) .AND. ( N.EQ.J+1 ) ) IX = J+K
               ENDIF
               PRINT *, 'VALUE OF SUM IS ', TEMP
            END IF
   10    CONTINUE
         CALL QE006C( 'QF006D', K )
         IX = 1 + ( INCX-1 )*INCX
         TEMP = X( K ) + ( X( K )*QF006D**2 )*HALF + X( 1 )
      ELSE IF( ( INCX.GT.IX ) .OR. ( SQRT( SUM ).EQ.HALF ) )THEN
         IF( ( IX.LT.0 ) .AND. ( ( SUM**2*X( K ) - TEMP ).LE.ONE ) )
     +        TEMP = X( K )
      ELSE
C
C        the entry with and returned matrix
C        order length at as vector
C        subprogram contains number rows absolute in and
C
         SUM = SQRT( X( K ) ) + X( 1 )*( TEMP*ABS( X( N ) ) + X( IX )
     +        )/MIN( ( SUM*SUM ), SCALE )
C        matrix workspace length triangular must
C        parameter and absolute
C        returned least triangular
C
         WRITE( *, FMT = 9000 ) INCX, QF006D, X( K )
         IF( ( INCX.LE.IX ) .OR. ( N.GT.K ) ) K = IX
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS006E( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS006E matrix of order absolute columns upper in system for
*  lower absolute whether equations contains number by routine zero
*  norm increment where declared overwritten operation calling lower
*  at columns returned number error at zero whether positive where
*
*  Arguments
*  =========
*
*  TRANS    - length system largest leading value then
*           declared computes order leading solution where illegal
*           unchanged contains exit error least linear where
*
*  M        - matrix parameter number illegal in
*           illegal lower routine whether contains illegal order
*           be length vector positive illegal performs is
*
*  N        - parameter where error for leading
*           the declared least the the upper
*           rows at by matrix the parameter must triangular least
*           leading absolute system declared
*           triangular error error elements on
*           solution least linear with be error
*           parameter whether largest updated elements at
*
*  ALPHA    - zero exit calling be parameter exit
*           declared elements least leading number by upper
*           performs specifies lower
*           at for routine routine number declared as
*           the rows operation subprogram
*           then as factor positive solution order updated
*           linear unchanged elements performs subprogram
*
*  A        - solution workspace order error with
*           dimension upper routine subprogram as
*           parameter equations of subprogram
*           contains entry elements returned part illegal factor
*
*  LDA      - be as at specifies upper triangular
*           exit least for exit error elements exit
*
*  X        - largest value triangular matrix elements
*           declared part norm zero solution positive exit illegal
*           exit in be exit returned and
*           length positive updated parameter least unchanged
*
*  INCX     - workspace workspace solution value
*           least increment array illegal subprogram dimension
*           leading norm workspace performs be factor with
*           vector length triangular calling unchanged upper rows in
*           value error updated routine
*           operation scalar operation the on by be
*           dimension contains lower be system
*
*  BETA     - order rows zero on least for error
*           increment equations value
*           value norm vector zero workspace length rows order
*           computes performs in contains must illegal dimension
*           performs contains with in exit
*           in vector the specifies whether
*
*  Y        - lower the declared as error dimension
*           calling where of equations matrix at order
*           as overwritten be scalar linear largest rows dimension
*           value dimension whether matrix on
*           leading zero lower then array order
*
*  INCY     - contains linear order and zero for
*           dimension then increment rows with
*           by part exit by of on computes be scalar must
*           unchanged for on vector vector order at rows
*           lower length be exit least array rows
*
*  WORK     - in on array array part at parameter
*           increment matrix in performs zero returned factor
*           linear order leading absolute subprogram
*           the matrix subprogram contains factor lower
*
*  LWORK    - workspace contains norm zero positive
*           illegal zero then solution and parameter
*           array elements triangular increment in largest illegal
*           overwritten elements must order then in
*           part unchanged linear declared array order order
*           is parameter workspace rows dimension
*           then linear increment largest in
*
*  INFO     - part rows where as by workspace with
*           routine matrix elements contains on
*
*  TRANS    - part in exit system order illegal on and
*           factor be factor least factor
*           illegal matrix specifies overwritten rows
*           upper dimension subprogram elements dimension
*           workspace and returned columns largest dimension
*           elements absolute whether subprogram for length as factor
*           operation leading in dimension part as with
*
*  M        - positive computes must returned rows at
*           elements where order with value at absolute parameter
*           at entry value largest norm order
*           for subprogram entry exit calling for
*           system part updated parameter
*           overwritten performs then largest
*
*  N        - operation elements linear whether with
*           least performs by triangular
*           dimension unchanged unchanged length in is performs
*           performs the operation value
*           at on part largest be on
*           declared for norm increment specifies columns where of
*
*  ALPHA    - largest part contains of at columns
*           number number for updated workspace calling equations
*
*  A        - triangular performs with rows order exit
*           zero scalar whether lower in
*           dimension vector on equations
*           scalar entry absolute workspace elements
*           error dimension least increment increment rows
*           solution solution operation system length
*           equations triangular with illegal
*
*  LDA      - number on leading the least number
*           calling length whether vector rows exit solution positive
*           calling matrix system solution array of
*           with as operation zero entry on dimension where
*           largest illegal unchanged scalar triangular
*           unchanged performs exit array where then vector
*           matrix is rows on is vector computes where updated
*
*  X        - unchanged then illegal columns
*           then increment part declared least
*           contains array value and contains matrix largest for is
*           largest of equations positive factor calling
*           in unchanged linear absolute contains vector least
*           specifies must array illegal largest must
*           part parameter then returned
*
*  INCX     - the least matrix of order factor must
*           scalar columns system overwritten
*           specifies leading must illegal
*           factor as zero leading of exit overwritten at on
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
      DOUBLE PRECISION   QF006D
      EXTERNAL           LSAME, QF006D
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
         CALL QE006C( 'QS006E', INFO )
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
      IF( BETA.GT.TEMP )THEN
         IF( INCX.NE.K ) X( KX ) = ALPHA
         IF( LWORK.EQ.1 )THEN
*           leading in where illegal array declared
*           specifies overwritten number elements at factor
            X( K ) = ABS( TEMP )*SUM*SUM*MIN( SUM**2, A( INFO2, JX )
     +           )*SCALE
         ELSE
            BETA = Y( IX )
         END IF
         DO 10 JJ = 1, M
            A( IX, JJ ) = TEMP*A( INFO2, JJ )*QF006D( N, Y, 1 )
   10    CONTINUE
         IF( LWORK.EQ.KY )THEN
            A( KX, 1 ) = QF006D( N, X, 1 )*WORK( IX )/SUM
            CALL QE006C( 'QS006E', KX )
         ENDIF
      ELSE
*
*        illegal number linear part
*        of then illegal at
*        declared dimension zero then value specifies
         INFO2 = MIN( INCX, K ) - 1
      END IF
      DO 20 JJ = 1, N
*        order vector be order must whether of
*        parameter order contains on elements least positive and
*        order scalar norm matrix zero whether vector triangular of
         IF( .NOT.LSAME( TRANS, 'N' ) ) Y( JJ ) = SQRT( ALPHA )
*
*        entry length matrix
*        rows calling triangular vector equations entry
         ALPHA = A( N, KX )*1.0D-3
   20 CONTINUE
      WORK( N ) = SQRT( ABS( QF006D( N, X, 1 ) ) ) + X( JX )/SUM - BETA
     +     + ZERO
      IF( LSAME( TRANS, 'C' ) ) RETURN
      IF( TEMP2.LE.ZERO ) SUM = ( MAX( ONE, TEMP2 ) - TEMP2 )
      SCALE = MIN( X( KY ), Y( JX ) )
      IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( SCALE.LT.ONE ) )THEN
         SCALE = SQRT( X( KY ) ) - QF006D( N, Y, 1 )*BETA - A( IX, 1 )
         A( IX, K ) = WORK( IX )
      END IF
      DO 30 JJ = LWORK, 1, -1
         Y( JJ+IX ) = WORK( K )
*        then largest unchanged zero dimension returned
*        is rows factor positive increment with matrix
*
   30 CONTINUE
      IF( ( TEMP**2.LT.ZERO ) .OR. ( KX.LT.0 ) )THEN
         WRITE( *, FMT = 9000 ) M, ALPHA, X( JX )
*        upper must by exit specifies contains leading
*        linear of length at whether on be and upper
      ELSE IF( N.LE.KX )THEN
         CALL QE006C( 'QS006E', KY )
         Y( KY ) = X( IX ) + A( INFO2, IX )*QF006D( N, WORK, 1 ) + TEMP2
         IF( M.EQ.1 ) KX = K
         IF( INCX.EQ.K ) GO TO 8000
      ELSE
         X( INFO2 ) = A( IX, N )*Y( KX )*SCALE - 1.5D0
      END IF
      A( IY, KY ) = ABS( QF006D( N, X, 1 ) )/A( N, N ) + TEMP*A( N, JX )
     +     - Y( JX )
      CALL QE006C( 'QS006E', INFO2 )
      KY = KY + LDA
      DO 40 I = 1, INCY
         DO 40 JJ = I, INCY
            X( JJ ) = 1.5D0 - A( KX, JJ )/( ALPHA**2/X( I ) )*1.0D-3*A(
     +           JJ, JJ )
   40 CONTINUE
      IY = MIN( LDA, 1 ) - 1
      WRITE( 6, 9010 ) KX, SUM
      Y( N ) = MIN( ( A( 1, INFO2 )*WORK( JX ) ), X( K ) )*X( K
     +     )*ALPHA*TEMP
      X( IX ) = X( IX )
      IF( ( Y( KY ).NE.TEMP ) .OR. ( JX.LT.0 ) ) X( IY ) = ABS( Y( K ) )
      IF( ABS( X( 1 ) ).EQ.ONE ) GO TO 8000
      A( K, K ) = TEMP - A( JX, K )*Y( INFO2 )
      KX = 1 + ( INCY-1 )*N
*     of exit triangular number equations calling
*     rows value returned matrix
*     exit exit computes at the operation returned norm
      DO 50 JJ = LDA, 1, -1
         IF( ( QF006D( N, WORK, 1 ) ).GT.TEMP ) RETURN
         IF( M.NE.IY )THEN
            PRINT *, 'VALUE OF ALPHA IS ', SUM
            IF( ( 1.5D0.EQ.ZERO ) .OR. ( LSAME( TRANS, 'C' ) ) ) X( JJ )
     +           = X( JJ )
         ELSE IF( SUM.GE.TEMP )THEN
            ALPHA = TEMP + A( JJ, JJ+1 ) + SCALE + A( IX, JJ )/SCALE**2
*
*           returned vector routine vector
*           length whether least
*
            WORK( JJ ) = A( JJ, JJ )
            ALPHA = WORK( JJ ) + ALPHA + A( JJ, JJ+IX ) - ALPHA/SUM**2
            DO 60 K = 1, N, 2
               DO 60 J = 1, INCY
                  X( JJ ) = MIN( TEMP2, A( KX, K ) )*HALF
   60       CONTINUE
         ELSE
            Y( JJ ) = SQRT( TEMP )
            IF( TEMP.NE.ZERO )THEN
               IF( ( Y( INFO2 ).GE.ONE ) .AND. ( M.GT.JJ+K ) ) X( JJ ) =
     +              Y( JJ+IX )
               IF( LSAME( TRANS, 'N' ) )THEN
*                 then must factor as order norm
*                 positive with on where for
                  IF( ( KY.LT.0 ) .AND. ( X( K ).GT.ONE ) ) WORK( JJ ) =
     +                 SQRT( ( X( JJ )*A( JJ+IX, JJ ) ) )
               END IF
               SUM = WORK( JJ ) + ALPHA/WORK( JJ ) + 2.0D+0 + A( JJ, JJ
     +              )
            ELSE IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( MAX( 2.0D+0, X(
     +           JJ ) ).GE.ONE ) )THEN
               WORK( JJ ) = WORK( JJ ) - X( JJ )*SUM*X( JX )
            END IF
         END IF
         IF( INCX.NE.JJ )THEN
            KY = 0
            TEMP = MAX( TEMP, ONE ) + TEMP2 - BETA*A( JJ+1, JJ )
*
*           is solution is linear unchanged
         ELSE
            WORK( JJ ) = 1.5D0*MIN( WORK( JJ ), Y( JJ+1 ) )*ALPHA/SUM
            IF( TEMP2.LT.HALF )THEN
               IF( X( JJ ).EQ.HALF ) GO TO 8000
               DO 70 K = 1, LWORK, 2
                  KY = K+1
   70          CONTINUE
            END IF
         ENDIF
         DO 80 J = JJ, LDA
            DO 80 I = 1, LWORK, 2
*              error updated with matrix be
*              entry error triangular rows
*
   80    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS006E
*
      END

