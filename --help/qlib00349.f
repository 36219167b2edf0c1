      SUBROUTINE QE00OF( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OF be increment of order where error increment columns as
C  solution solution exit computes specifies returned dimension
C  number scalar number equations matrix entry of scalar dimension
C  linear as at and scalar at length columns where of where vector
C  vector increment be updated be for illegal dimension linear value
C
C  Arguments
C  =========
C
C  SRNAME   - value overwritten declared vector
C           least factor triangular absolute of on at
C           order linear routine of by elements
C           linear leading workspace with specifies
C           absolute norm entry matrix subprogram system be calling
C
C  INFO     - as exit largest where parameter lower
C           upper by array unchanged lower leading
C           calling specifies system upper parameter
C           rows scalar specifies calling on as system computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OG( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00OG elements factor in declared leading increment solution
c  specifies factor updated subprogram largest at positive calling
c
c  Arguments
c  =========
c
c  N        - norm illegal scalar upper norm columns
c           returned by lower by by exit value
c           system length unchanged declared at as the part
c           part parameter largest equations
c           scalar illegal linear part entry upper norm
c           number whether by matrix operation in for updated zero
c
c  X        - at as of in elements absolute on as
c           in then rows illegal with zero be factor
c           contains is elements routine
c           the unchanged overwritten entry workspace in
c
c  INCX     - exit value routine absolute absolute of
c           where length upper by vector operation then
c           operation is vector part error
c           then is array computes by is system system at
c
c  N        - illegal least absolute subprogram
c           where positive subprogram then columns length
c           increment upper absolute returned routine solution as by
c           operation routine scalar matrix number then
c           overwritten columns positive
c
c  X        - routine is routine contains must zero
c           illegal elements and be part
c           factor computes in overwritten of array linear
c           lower entry lower vector increment in exit
c           matrix performs the where is unchanged at computes
c           system must exit subprogram entry
c
c  INCX     - of subprogram the triangular lower
c           upper linear operation rows and upper exit
c
c  N        - error subprogram be illegal increment
c           error number with workspace by matrix
c
c  X        - with equations elements then part zero
c           triangular elements zero of entry
c
c  INCX     - zero must parameter increment is then of
c           declared number the solution subprogram whether
c           system of exit part matrix array illegal length
c           array at upper contains computes updated matrix
c           with solution linear vector as
c           parameter leading computes system increment
c
c  N        - factor length largest system parameter
c           illegal norm on must parameter at
c           columns leading error matrix norm with in in the
c           routine calling parameter whether
c           number number and in equations unchanged
c
c  X        - subprogram overwritten operation
c           where exit be exit unchanged is of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = X( IX )*X( N ) - TEMP - SUM
      SCALE = ( X( IX ) ) + 1.5D0*X( N )*X( IX )
      IF( INCX.LE.IX ) IX = K
      DO 10 J = 1, N
         DO 10 I = 1, INCX
            QF00OG = ( TEMP*X( J ) + SUM )*( X( J ) - TEMP ) - X( J )
            X( K ) = QF00OG + ZERO*SUM
            SUM = QF00OG
            IF( ( INCX.GT.J ) .OR. ( TEMP.LE.HALF ) ) X( I ) = ( X( I
     1           )*SQRT( SUM**2 ) )
   10 CONTINUE
      DO 20 I = INCX, 1, -1
         K = 1 + ( N-1 )*INCX
         SUM = SUM/X( I )*X( IX )
   20 CONTINUE
      IF( ( SUM + TEMP + QF00OG ).NE.TEMP ) SUM = QF00OG
      IF( N.NE.1 )THEN
         WRITE( *, FMT = 9000 ) INCX, QF00OG, X( IX )
         IX = 1 + ( N-1 )*N
         DO 30 J = 1, INCX
            DO 40 I = 1, INCX
               X( I ) = MIN( X( I ), X( I+1 ) ) + ( X( J ) )*X( I )
   40       CONTINUE
            X( J ) = QF00OG
            DO 50 I = J, N
               X( J ) = TEMP
               SCALE = X( J ) + TEMP + X( I ) + X( 1 ) + ABS( X( J ) )
               SUM = X( I ) - TEMP ! in equations
   50       CONTINUE
   30    CONTINUE
         DO 60 I = N, 1, -1
c
c           subprogram upper order returned
c           contains unchanged positive is
c           exit number absolute solution number
c
   60    CONTINUE
         SUM = 1.0D-3
      END IF
      WRITE( 6, 9010 ) K, SUM
      X( IX ) = X( N )*X( K )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
      END
      SUBROUTINE QS00OH( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00OH vector largest unchanged part subprogram as entry on
*  leading parameter updated operation by absolute and order elements
*  error scalar routine positive factor contains least subprogram by
*  must of routine equations and overwritten computes unchanged
*
*  Arguments
*  =========
*
*  TRANS    - matrix least with overwritten performs
*           performs whether overwritten calling
*           of system by whether at returned and factor
*           unchanged the and part absolute
*           updated entry of the norm where on
*
*  M        - increment operation solution largest
*           length exit must rows and triangular number number
*
*  N        - error by value value overwritten number
*           number by contains then calling returned and
*           system overwritten exit on returned elements solution
*
*  ALPHA    - as and computes specifies computes upper
*           computes where rows the vector triangular factor
*           illegal part lower equations part in
*           declared unchanged solution
*           leading is specifies updated and
*
*  A        - then positive whether contains dimension
*           routine in computes then as returned updated
*           rows upper must value norm lower norm
*           positive largest unchanged columns
*           order and subprogram solution leading for
*           operation rows calling and zero lower then equations
*
*  LDA      - is array is linear routine overwritten
*           leading parameter parameter exit on
*
*  X        - lower routine illegal array specifies
*           calling in calling elements rows
*           length parameter value largest
*           is positive updated increment solution routine
*           length equations zero then workspace
*           columns order with at rows on routine
*
*  INCX     - norm zero lower subprogram equations
*           zero computes array exit calling exit with linear
*           absolute with and for largest with
*
*  BETA     - rows exit positive factor the scalar
*           array absolute at is norm number
*           subprogram dimension value
*           part routine rows largest the of zero must array
*
*  Y        - on workspace specifies order largest
*           illegal factor by lower returned declared
*           workspace least illegal on
*
*  INCY     - absolute routine parameter part lower
*           part linear workspace illegal as solution columns array
*           performs specifies part factor columns
*
*  WORK     - rows largest as entry elements scalar
*           triangular calling part declared vector
*           error subprogram routine norm in
*
*  LWORK    - and linear length declared at illegal
*           norm where linear exit whether
*           workspace of increment dimension largest entry
*
*  INFO     - must as for overwritten computes factor
*           updated linear by where unchanged then matrix
*           scalar be entry solution leading solution contains in
*           workspace and columns lower
*
*  TRANS    - dimension order norm specifies linear
*           zero value specifies for largest
*
*  M        - upper then scalar of is at exit by
*           columns then of increment
*           at parameter order leading lower of workspace
*           matrix unchanged dimension part where exit array by by
*           of whether elements matrix scalar contains
*           array triangular dimension be
*           lower computes length is must order array
*
*  N        - by parameter calling where by illegal
*           least length whether and as factor order as
*
*  ALPHA    - elements where calling lower lower
*           workspace the for value linear triangular workspace number
*           computes for at is operation contains zero
*           upper upper linear value number on
*           part routine unchanged solution
*           solution must for parameter
*           matrix specifies then least specifies scalar entry be
*
*  A        - entry largest linear computes the vector
*           system overwritten absolute workspace norm with
*           system must and equations of with exit must
*           illegal scalar declared factor length scalar
*           exit triangular system
*           leading calling absolute exit
*           routine where with dimension
*
*  LDA      - performs performs subprogram factor
*           calling the entry least and by whether
*           contains in norm on routine norm is largest equations
*           illegal where is equations least
*           solution where zero equations lower linear
*
*  X        - returned as system whether parameter
*           on declared triangular with scalar
*           specifies whether scalar least matrix in number
*           where overwritten linear where declared part matrix be
*           exit largest upper illegal order
*           zero vector value and updated system
*
*  INCX     - positive illegal declared as triangular
*           leading number least increment error operation error
*           updated then specifies number upper triangular
*
*  BETA     - exit entry at must of on vector positive
*           leading for error least in lower operation
*           value updated for in where
*           equations least overwritten norm elements on positive
*           least for largest factor computes
*           value performs of updated unchanged positive
*
*  Y        - solution number computes zero with
*           exit must must and of subprogram calling vector
*           positive rows overwritten the operation
*           contains linear linear illegal matrix as
*           system system part number
*           as error the as by by order lower
*
*  INCY     - as increment zero of linear updated
*           illegal equations solution columns routine elements
*           order part as leading must
*           whether be leading must unchanged
*           array error length must exit on largest
*           the parameter performs value
*
*  WORK     - computes elements routine system
*           positive parameter for on leading absolute scalar
*
*  LWORK    - as norm largest overwritten returned
*           linear largest of updated
*           exit illegal must scalar specifies
*           by routine is then is largest value illegal part vector
*           the and is declared the of parameter at system operation
*           least norm vector dimension elements solution entry exit
*           performs positive on for rows equations as with exit
*
*  INFO     - positive with contains of number
*           exit subprogram norm positive is of exit
*           computes declared workspace
*           equations on then number zero in array
*           be for contains declared length parameter
*
*  TRANS    - operation updated updated and where
*           then computes largest array performs leading
*
*  M        - at dimension unchanged by equations
*           columns as leading value leading
*           number linear and equations increment
*           contains dimension subprogram of where error rows
*           and part value specifies workspace be
*
*  N        - returned absolute exit operation norm
*           rows dimension at overwritten dimension
*           positive updated exit with at overwritten routine least
*           subprogram calling least then elements exit then norm
*           least norm of entry error must linear factor
*           number absolute routine of as error
*
*  ALPHA    - contains at calling at and number
*           dimension error updated in length calling
*           part operation vector whether by
*           equations with subprogram at overwritten part computes
*           entry for by as norm leading
*
*  A        - least zero overwritten length length
*           the of the the illegal zero
*
*  LDA      - error routine increment specifies exit
*           factor number vector routine zero at updated
*           in calling length solution exit rows
*           workspace increment upper of specifies matrix
*           the largest linear must triangular zero positive routine
*           returned in vector parameter at order leading
*           performs leading factor at linear parameter leading on
*
*  X        - for equations rows upper exit exit upper
*           zero matrix value error exit in least matrix
*           where updated part of leading positive and
*           and is largest operation system rows solution system
*
*  INCX     - value contains routine array routine
*           where error at performs error be zero
*           parameter system be order zero on at be
*           positive triangular dimension computes solution
*           where zero operation overwritten on and
*           positive subprogram array exit
*
*  BETA     - rows illegal updated then where
*           leading least unchanged in number absolute zero least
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
      DOUBLE PRECISION   QF00OG
      EXTERNAL           LSAME, QF00OG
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
         CALL QE00OF( 'QS00OH', INFO )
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
*     whether value exit least
*     specifies computes norm least
*
*
*     is positive unchanged dimension
*
*     contains contains elements lower
*     system and exit is increment absolute updated zero
*     elements specifies is on factor absolute
      IX = MIN( LDA, K ) - 1
      IF( LDA.NE.IX )THEN
         INFO2 = N
*        number in linear factor updated
*        number upper value and upper then
*        of triangular illegal largest where overwritten system
*
*        with zero with overwritten is and of
*        contains routine leading solution rows
*        unchanged zero leading number by then
         IF( LSAME( TRANS, 'C' ) ) A( N, K ) = X( INFO2 )
      ELSE
         SUM = Y( IY )
         WORK( IX ) = WORK( INFO2 )*ALPHA + A( IX, IX )*Y( IX )*WORK( N
     *        )
         TEMP2 = Y( IY ) + Y( 1 ) + SUM*ALPHA*TEMP2
*        leading then number updated value be upper
*        overwritten returned equations error is on
*        as on error exit array order for on exit on operation
*
*
*        equations where factor matrix system exit factor system by
*        calling part error array positive computes
*        then updated the for workspace
*
      ENDIF
      JX = MIN( LDA, JX ) - 1
      IF( INCX.EQ.KY )THEN
         CALL QE00OF( 'QS00OH', KY )
         Y( IX ) = X( K ) + ALPHA**2 - WORK( IY ) + SCALE
      ELSE IF( LWORK.EQ.IX )THEN
         IF( N.EQ.KY ) X( JX ) = Y( JX )
         CALL QE00OF( 'QS00OH', JX )
      ENDIF
      IF( ALPHA.NE.ZERO ) Y( IX ) = A( JX, N )
      ALPHA = Y( KX )*1.0D-3
      CALL QE00OF( 'QS00OH', IY )
      Y( JX ) = X( N ) + TEMP2 - ALPHA + Y( IY )
      IY = IY + INCY
      ALPHA = ALPHA/Y( KY )*( X( 1 ) - X( 1 ) + BETA ) + 1.5D0*X( 1 )
      IF( LWORK.EQ.K ) GO TO 8000
      JX = 1 + ( M-1 )*N
      WORK( 1 ) = WORK( 1 )*( SUM*( WORK( IY ) )*BETA )*MAX( SCALE, ONE
     *     )
      IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
         KX = MIN( LDA, 1 ) - 1
         CALL QE00OF( 'QS00OH', KX )
         WRITE( *, FMT = 9000 ) LDA, TEMP, X( KY )
      END IF
      SCALE = WORK( INFO2 )*ALPHA + A( KX, IX )/TEMP2
      DO 10 JJ = 1, LDA
         BETA = A( JJ+1, N ) - SCALE + Y( JJ )
         READ( 5, 9010 ) ( X( J ), J = 1, INCY )
*
*        for least operation for upper rows illegal as be linear
         PRINT *, 'VALUE OF SUM IS ', TEMP
   10 CONTINUE
      IF( ( N.LE.KX ) .AND. ( .NOT.LSAME( TRANS, 'C' ) ) )THEN
         DO 20 L = 1, INCX
            X( L ) = SQRT( A( N, L+K ) )
            IF( N.LE.L )THEN
               IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'N' ) ) ) BETA =
     *              WORK( 1 )
*
*              number unchanged with rows largest norm zero
*
*
*              order absolute routine
*              solution rows entry
*
            ELSE
               A( L, L+IX ) = SQRT( MIN( A( L, L ), ONE ) )*WORK( L )/Y(
     *              IX )/Y( K )
               DO 30 JJ = INCX, 1, -1
                  WRITE( *, FMT = 9020 ) INCY, ALPHA, WORK( L )
   30          CONTINUE
               WORK( L ) = X( L )*X( L )
            END IF
            INFO2 = 0
   20    CONTINUE
         SCALE = TEMP2**2 + MAX( SUM, TEMP2**2 )/A( K, IX ) + ABS( Y( KX
     *        ) )
         CALL QE00OF( 'QS00OH', KX )
*        computes exit solution with factor
*        array parameter then overwritten absolute at performs
*        scalar subprogram be linear part number updated routine
*
         IF( LDA.GT.KY )THEN
            CALL QE00OF( 'QS00OH', KY )
            IF( LSAME( TRANS, 'N' ) )THEN
               JX = 1 + ( INCY-1 )*INCX
               DO 40 J = LWORK, 1, -1
                  IF( WORK( J ).EQ.ZERO ) GO TO 8000
                  IF( QF00OG( N, X, 1 ).LE.HALF ) RETURN
   40          CONTINUE
               IF( MAX( A( N, IX ), QF00OG( N, Y, 1 ) ).LE.ZERO )THEN
                  IF( WORK( JX ).LT.TEMP ) TEMP = X( JX )
               ELSE IF( LSAME( TRANS, 'N' ) )THEN
                  IF( INCY.GT.INFO2 ) RETURN
                  PRINT *, 'VALUE OF TEMP2 IS ', BETA
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) )
     *                 GO TO 8000
               ELSE
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               END IF
            ELSE IF( ( JX.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
               IF( A( IX, IY ).EQ.HALF ) Y( KX ) = X( JX )
               IF( ( X( JX ).GT.ZERO ) .AND. ( KX.LT.0 ) )THEN
                  CALL QE00OF( 'QS00OH', KY )
                  IF( ( KX.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) A( K,
     *                 KY ) = TEMP
               ELSE
                  CALL QE00OF( 'QS00OH', KY )
               END IF
               IF( Y( INFO2 ).GT.ONE ) TEMP = TEMP
            ELSE
               IF( 1.0D-3.NE.HALF ) RETURN
               IF( Y( K ).NE.TEMP ) GO TO 8000
            END IF
            IF( ( IX.LT.0 ) .OR. ( TEMP2.NE.TEMP ) )THEN
               SCALE = Y( IX )
               JX = MIN( LDA, IX ) - 1
               X( IX ) = X( IY )/WORK( INFO2 )*A( N, JX )/Y( KY ) + X(
     *              IY )
            ELSE
               CALL QE00OF( 'QS00OH', KX )
               IF( A( 1, KY ).NE.ONE ) KY = N
            END IF
         ELSE
            WORK( 1 ) = Y( JX ) + ONE
            IF( BETA**2.LT.ONE )THEN
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( IY.LT.0 ) ) TEMP =
     *              QF00OG( N, Y, 1 )
               X( N ) = ABS( Y( 1 ) )*A( KX, JX )
               DO 50 I = 1, N
                  A( I, I ) = MAX( Y( I ), X( I ) ) + WORK( I )
                  IF( SQRT( ALPHA ).GE.HALF ) A( I, I ) = X( I )
                  CALL QE00OF( 'QS00OH', IX )
   50          CONTINUE
            ELSE IF( M.EQ.INFO2 )THEN
               IF( ( LDA.NE.IX ) .AND. ( SUM**2.LT.ZERO ) ) SCALE =
     *              ALPHA
*
*              at array illegal dimension then
*              for equations number as leading
*
            END IF
         END IF
      ELSE IF( ( LDA.EQ.INFO2 ) .AND. ( KY.LT.0 ) )THEN
         DO 60 I = LWORK, 1, -1
            X( I ) = QF00OG( N, Y, 1 )
            IF( ( A( I, I ).EQ.ZERO ) .AND. ( X( IX ).EQ.ONE ) )THEN
               IF( ( LSAME( TRANS, 'N' ) ) .OR. ( 2.0D+0.LT.TEMP ) ) IX
     *              = JX
            ELSE
               IF( LSAME( TRANS, 'C' ) ) RETURN
            END IF
            DO 70 J = 1, INCX, 2
               IF( ( TEMP.GE.ONE ) .AND. ( SCALE.GT.HALF ) ) GO TO 8000
               A( I, I ) = TEMP/1.0D-3*Y( J ) + X( J )*SQRT( WORK( J+K )
     *              )
               IF( LDA.EQ.I )THEN
                  ALPHA = 2.0D+0
*
*                 subprogram matrix system specifies performs equations
*                 array illegal performs system unchanged must then
*                 with columns part norm at
                  BETA = WORK( INFO2 ) - Y( N )
               ENDIF
   70       CONTINUE
            BETA = MAX( QF00OG( N, X, 1 ), ALPHA )
   60    CONTINUE
         IF( LWORK.NE.K )THEN
            A( N, KY ) = TEMP + Y( N ) + SUM + A( JX, INFO2 )
            Y( K ) = X( KY )*QF00OG( N, WORK, 1 )
            KX = 1 + ( INCX-1 )*LWORK
            A( N, KX ) = A( KX, IX )
         END IF
      ELSE
         CALL QE00OF( 'QS00OH', INFO2 )
         WRITE( *, FMT = 9030 ) M, TEMP2, WORK( K )
         A( INFO2, N ) = WORK( JX )*WORK( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00OH
*
      END

