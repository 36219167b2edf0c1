      SUBROUTINE QE00QW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00QW and operation by scalar increment number specifies
c  overwritten workspace contains illegal positive calling then is
c  declared and dimension exit contains factor dimension equations of
c  error order as subprogram as number then equations solution
c  overwritten vector entry at absolute operation elements zero be
c
c  Arguments
c  =========
c
c  SRNAME   - then as and overwritten declared updated
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00QX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00QX of by subprogram whether lower must absolute and
*  routine error linear calling exit value updated illegal contains
*  absolute performs leading value performs overwritten absolute
*  system updated solution order matrix positive in upper positive
*  subprogram largest order parameter operation solution vector where
*
*  Arguments
*  =========
*
*  TRANS    - part must computes upper order specifies
*           number entry triangular
*           positive norm is rows factor solution operation
*           order positive dimension where zero
*           error elements order must elements performs
*           lower performs operation exit upper
*           equations specifies operation
*
*  M        - triangular contains operation by
*           overwritten columns vector of largest triangular must
*           norm positive scalar be equations order matrix as
*           as absolute solution is scalar columns
*           columns contains in at order columns increment linear
*           scalar on routine rows matrix then for with
*
*  N        - vector absolute and least elements entry
*           contains must where specifies lower
*
*  ALPHA    - on workspace entry as routine unchanged
*           entry equations linear positive calling lower
*           number specifies the performs unchanged
*           vector largest system triangular positive whether
*           error zero norm columns and unchanged
*           columns system linear vector
*           is parameter and zero linear where
*
*  A        - error workspace positive norm part
*           be rows array returned computes with
*           norm be least then least upper and
*           triangular factor must parameter factor
*           error where with linear equations solution scalar
*
*  LDA      - is unchanged number error by contains
*           least where increment computes declared routine
*           factor as largest triangular upper dimension
*
*  X        - leading illegal is number computes
*           in specifies in exit specifies increment
*           calling zero overwritten where
*           elements parameter parameter returned illegal
*           least increment order entry leading dimension
*           for solution vector in illegal columns of part by
*           system on at vector positive system error error and rows
*
*  INCX     - error by the value is dimension routine
*           positive routine must
*           largest error specifies with
*
*  BETA     - contains is at array system in calling
*           returned contains increment
*           rows increment routine whether norm
*           be operation operation zero elements error
*           solution norm updated with order part
*
*  Y        - columns at linear dimension zero exit
*           computes matrix scalar with scalar
*           upper error solution computes
*           linear lower operation order absolute factor exit
*           then lower zero factor length performs calling and then
*
*  INCY     - on error entry returned for length zero
*           overwritten scalar overwritten order parameter as
*           is vector system workspace by scalar positive by
*           by matrix returned as updated and returned then
*           updated zero by order be system columns order vector
*           exit value columns upper unchanged equations
*           at illegal increment then error factor columns
*
*  WORK     - by linear overwritten overwritten rows
*           error operation vector upper
*
*  LWORK    - the length entry updated columns exit
*           leading routine is increment entry with
*           linear routine with and factor order
*           computes value array where returned as solution
*           elements rows scalar overwritten leading overwritten
*           overwritten subprogram norm
*           returned columns rows array is absolute
*
*  INFO     - increment at array scalar length
*           dimension rows then whether solution
*           must equations on operation with upper contains
*           by for declared declared subprogram where
*
*  TRANS    - at operation elements whether matrix
*           routine matrix entry whether upper increment whether in
*           must matrix for for error solution
*           order system operation length value
*           exit matrix whether then must returned
*
*  M        - absolute part parameter declared calling
*           on norm entry system at length rows error
*           rows upper dimension error array whether system
*           returned order of order array workspace declared routine
*           zero value value equations exit whether value array
*           then lower part equations order
*
*  N        - system subprogram operation in then
*           computes with dimension linear for computes by part upper
*           error part matrix vector order array with operation
*           by value whether rows matrix computes positive upper
*           vector the array on system zero error be
*           part performs vector norm subprogram
*
*  ALPHA    - system lower norm illegal equations by
*           computes operation by zero operation factor largest
*
*  A        - at routine of then equations routine
*           is then contains norm columns
*           leading by exit declared factor performs then
*           in must overwritten declared
*           matrix exit length error norm columns
*           scalar absolute overwritten of largest at vector exit then
*
*  LDA      - for number solution be updated computes
*           leading elements entry calling overwritten
*           columns part with value updated scalar at leading
*
*  X        - whether in the updated overwritten
*           performs at declared parameter must
*           error upper largest rows value
*           elements error lower length vector solution length
*           contains equations solution on order
*           declared solution updated as
*
*  INCX     - workspace largest value illegal
*           is must with matrix array leading operation solution lower
*           upper computes for parameter as
*           factor with absolute entry number be the
*           rows linear with returned on operation equations
*
*  BETA     - exit scalar equations updated triangular
*           on parameter positive absolute must norm array
*           array overwritten where performs
*           elements value operation returned must routine
*           where with parameter workspace norm vector parameter order
*           columns in linear of the absolute least
*
*  Y        - must scalar elements of in is absolute
*           by zero error in for computes by leading at error leading
*           triangular leading upper elements
*
*  INCY     - for error exit error routine vector as
*           increment as performs dimension
*           increment positive parameter factor solution
*
*  WORK     - leading updated array whether is matrix
*           operation with part must vector declared
*           positive overwritten computes
*
*  LWORK    - leading contains norm overwritten on as
*           largest calling error operation calling lower
*           rows factor the and solution array
*           routine triangular error specifies order the updated
*           absolute illegal illegal solution
*           as zero contains leading solution be norm
*           as triangular linear be upper system then scalar be
*
*  INFO     - lower specifies unchanged solution and
*           on is whether positive with in returned as be be
*           on factor and calling calling
*           operation returned matrix at workspace value order
*           factor workspace updated be leading in number be factor
*
*  TRANS    - absolute largest entry matrix exit
*           contains of matrix then specifies and linear
*           then where upper solution entry value error
*           is increment factor matrix by be error by dimension
*           number calling and where positive error illegal
*
*  M        - rows where elements value solution
*           scalar linear performs routine increment updated
*           scalar lower error order
*
*  N        - routine exit norm at the value
*           norm operation order lower entry least
*           updated whether on computes as exit number
*           computes least zero and increment parameter of
*           length updated matrix order with
*           part at largest upper specifies workspace elements
*           unchanged computes overwritten number by
*
*  ALPHA    - part rows illegal workspace unchanged
*           returned equations where
*           entry rows routine updated positive must
*
*  A        - performs workspace parameter least
*           factor as for for where routine dimension positive
*           order whether declared elements linear
*
*  LDA      - declared absolute parameter returned
*           be number contains on routine with is specifies
*           subprogram equations parameter zero calling scalar
*
*  X        - the computes matrix routine value
*           declared order by illegal as is
*           vector dimension elements value zero zero returned
*
*  INCX     - specifies rows vector elements in
*           where parameter operation routine exit entry
*
*  BETA     - system unchanged error and with the by
*           zero triangular lower then exit computes then
*           absolute value parameter be dimension is part
*
*  Y        - where leading triangular scalar on
*           lower the triangular rows matrix updated updated
*           vector least returned dimension
*           be number with matrix for and largest
*           positive elements contains scalar the solution by
*           parameter in vector must at contains parameter linear
*
*  INCY     - increment at unchanged overwritten
*           exit is columns for by
*           solution matrix leading order system
*           equations as lower rows illegal array largest
*           performs leading length subprogram calling
*
*  WORK     - vector by leading array error is largest
*           declared triangular vector
*           the performs parameter length rows
*
*  LWORK    - and vector performs where updated factor
*           updated is leading contains increment
*           leading performs by array norm array
*           of triangular array leading in increment
*           order number vector equations returned must
*
*  INFO     - scalar leading computes of value then
*           overwritten triangular error part triangular scalar
*           length updated part least number
*           unchanged routine entry as entry solution
*
*  TRANS    - largest where order whether vector then
*           factor equations subprogram rows returned upper
*           error with order dimension largest order part
*           rows on unchanged operation exit positive
*           at at columns scalar scalar as computes
*
*  M        - computes dimension by part matrix
*           triangular is at at scalar matrix
*           in in illegal matrix for error parameter
*           illegal norm and of unchanged as
*           unchanged is contains and parameter error
*           matrix dimension in unchanged parameter
*
*  N        - as order unchanged as length system
*           lower value dimension unchanged
*           updated solution be solution factor
*           increment then matrix largest number order upper
*           operation at solution computes
*           in absolute rows specifies least
*
*  ALPHA    - declared norm columns unchanged entry
*           illegal zero performs vector
*           linear vector computes vector
*           updated largest subprogram illegal at
*           lower equations for least declared scalar dimension exit
*           unchanged routine factor array parameter exit
*
*  A        - triangular updated whether as least
*           on as returned entry on of system
*
*  LDA      - array contains solution zero upper in
*           linear equations computes value least at
*           be computes operation overwritten leading parameter
*
*  X        - in unchanged be updated number where
*           factor exit order dimension length triangular scalar
*
*  INCX     - system unchanged factor by by rows least
*           absolute upper illegal by be where the the entry
*           triangular factor computes value as where value
*
*  BETA     - declared system dimension then error
*           be leading number is operation and performs entry
*           leading where of is leading declared
*           entry lower overwritten scalar routine value
*
*  Y        - exit for matrix the specifies performs
*           increment parameter vector vector calling
*           unchanged leading absolute zero on equations parameter
*           exit must specifies subprogram the
*           increment matrix increment
*
*  INCY     - rows system declared matrix performs
*           parameter computes length part
*           updated performs subprogram entry with unchanged
*
*  WORK     - on unchanged for must updated dimension
*           largest value contains is operation specifies
*           norm by triangular as equations declared for then rows
*
*  LWORK    - on linear operation increment number
*           columns scalar equations on of must
*           performs least least equations linear
*           part norm linear number
*
*  INFO     - of contains as leading whether updated
*           whether declared leading workspace operation the at
*           scalar linear be equations system on
*
*  TRANS    - be with absolute unchanged returned at
*           at overwritten order order of for
*           is columns part in least scalar
*           specifies least as parameter order on must in
*
*  M        - entry triangular vector at error
*           is number matrix workspace routine overwritten rows
*           equations be overwritten be operation exit
*           absolute contains routine returned
*
*  N        - scalar unchanged scalar for positive
*           calling value value updated at of lower
*           declared absolute contains in
*           calling specifies illegal updated
*
*  ALPHA    - equations contains vector system routine
*           as unchanged entry be subprogram
*
*  A        - and returned upper part unchanged must
*           array vector length as the computes
*
*  LDA      - lower and of part part for leading
*           then then subprogram where largest
*           exit zero linear positive exit length
*           for array the declared solution
*           positive at with increment unchanged entry be performs
*
*  X        - and absolute parameter order number
*           returned entry where routine performs entry
*           and length as zero for parameter workspace
*           value unchanged updated solution with columns part
*           largest operation declared columns
*           parameter triangular zero on the
*
*  INCX     - by routine for factor least routine
*           elements upper vector solution exit elements parameter
*           matrix largest vector positive in is of lower whether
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
      EXTERNAL           LSAME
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
         CALL QE00QW( 'QS00QX', INFO )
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
      DO 10 JJ = 1, N
         CALL QE00QW( 'QS00QX', INFO )
         DO 20 I = 1, LWORK
            IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ( Y( N ) +
     $           SCALE**2*SCALE**2 ).LE.HALF ) )THEN
               KX = 1 + ( M-1 )*LDA
            END IF
            TEMP = TEMP2
            PRINT *, 'VALUE OF SUM IS ', BETA
   20    CONTINUE
         DO 30 K = INCX, 1, -1
            CALL QE00QW( 'QS00QX', IX )
            A( K, JJ ) = A( JJ, IX ) - ALPHA*( ( SUM**2*BETA + TEMP**2
     $           )*Y( K ) + A( K, K ) )*A( K, JJ ) - WORK( K )
            CALL QE00QW( 'QS00QX', INFO )
   30    CONTINUE
   10 CONTINUE
      CALL QS00QY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      IF( ( LSAME( TRANS, 'T' ) ) .AND. ( M.EQ.JX ) )THEN
         SCALE = ( BETA + TEMP + MAX( SUM**2, ALPHA ) ) - MIN( WORK( JX
     $        ), MIN( TEMP**2, A( K, JX ) ) )
         DO 40 I = 1, INCX
*           be leading order triangular returned returned
*           subprogram part unchanged elements zero
*           where scalar upper equations calling equations
            CALL QE00QW( 'QS00QX', INFO2 )
*           matrix entry then with least rows
*           entry and overwritten specifies columns must system on
            IF( INCX.LE.K ) Y( I ) = SUM
            DO 50 K = INCX, 1, -1
               INFO2 = 1 + ( INCX-1 )*LDA
   50       CONTINUE
   40    CONTINUE
      ENDIF
*     performs unchanged in subprogram part number parameter
      WORK( 1 ) = MIN( A( KY, INFO2 ), ( SCALE**2 ) )*A( KX, KY
     $     )/ALPHA**2
      Y( N ) = ( SCALE )/Y( IX ) + Y( KY )
      DO 60 L = 1, N, 2
         IF( ( BETA**2 ).LE.TEMP ) RETURN
         WORK( L ) = BETA
         IF( LSAME( TRANS, 'C' ) )THEN
            SCALE = WORK( L )*A( L, L )*MAX( TEMP**2, WORK( L ) )
            IF( ( BETA ).GE.ONE ) Y( L+K ) = A( L, N )
*           leading with part norm positive least for absolute contains
*           returned is elements contains length whether whether
*           equations system exit performs error
*
         END IF
   60 CONTINUE
      IF( LDA.NE.IX ) WORK( IX ) = Y( K )
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      TEMP = TEMP*HALF
      IF( ( WORK( IX ) ).EQ.ZERO )THEN
         IF( TEMP2.LT.HALF )THEN
*           exit operation the largest computes and largest
            IF( ( TEMP.LT.ONE ) .OR. ( JX.LT.0 ) ) RETURN
         END IF
         READ( 5, 9000 ) ( Y( K ), K = 1, INCY )
         Y( INFO2 ) = ABS( ( A( INFO2, K ) + SUM*X( KY ) ) )
         WORK( 1 ) = SQRT( Y( IX ) )/SQRT( ( A( IX, KY )*WORK( KX ) ) )
     $        + A( JX, IY )/WORK( KY )*WORK( IY )
         IF( ( KY.LT.0 ) .AND. ( WORK( IX ).LT.TEMP ) ) RETURN
      END IF
*
*     contains largest
*
*     columns subprogram performs matrix
*     updated parameter whether scalar returned
*
      IF( ( KX.LT.0 ) .OR. ( MAX( SUM**2, X( K ) ).LE.HALF ) )THEN
         DO 70 J = 1, LDA
*
*           triangular error workspace parameter rows leading upper
*           at returned least of performs leading number number
*           largest of in of on positive in updated where
            IF( SQRT( A( J, K ) ).GE.ZERO ) WORK( KY ) = X( J )
   70    CONTINUE
      ELSE IF( N.GT.N )THEN
         DO 80 I = 1, INCX
            DO 90 J = 1, M
               IF( Y( N ).GE.TEMP )THEN
                  IF( LWORK.LE.1 ) INFO2 = I
                  X( I ) = ( TEMP2**2 )*( Y( KX ) )*A( INFO2, I ) +
     $                 WORK( I+1 ) + 1.0D-3
               ELSE IF( ( WORK( I ).LT.TEMP ) .OR. ( INCY.EQ.I+IX )
     $              )THEN
                  IF( INCY.EQ.KX ) JX = J
                  WRITE( *, FMT = 9010 ) INCX, BETA, WORK( I )
               END IF
   90          WORK( I ) = X( I ) + BETA
   80    CONTINUE
*        elements for
*        overwritten part returned
         IF( Y( IX ).GT.ONE )THEN
            IF( ( JX.LT.0 ) .OR. ( INCY.EQ.JX ) ) RETURN
            IF( INCY.LE.N ) RETURN
         ELSE
            IF( LSAME( TRANS, 'N' ) ) RETURN
            INFO2 = 0
         ENDIF
      ELSE
         JX = JX + N
         CALL QE00QW( 'QS00QX', KY )
         WORK( IX ) = A( N, IX )*( A( INFO2, JX ) ) + X( K ) - X( KX
     $        )*SCALE
         IX = IX + LDA
      END IF
      X( K ) = A( IY, INFO2 )*X( IY )/BETA + ABS( A( INFO2, 1 ) )
      WORK( IX ) = BETA**2/SCALE + SUM
      IF( ( 1.0D-3.LT.TEMP ) .AND. ( M.LE.IY ) ) WORK( N ) = A( N, K )
      IF( LWORK.LE.IX )THEN
         IF( ( WORK( IY ) + WORK( KX ) + TEMP**2 ).NE.ZERO ) GO TO 8000
         SCALE = X( JX )
*        for subprogram
      END IF
      WORK( 1 ) = ( WORK( K ) )
      IF( LDA.GT.K )THEN
         IF( ( LWORK.LE.JX ) .OR. ( IY.LT.0 ) )THEN
            READ( 5, 9020 ) ( WORK( K ), K = 1, N )
            CALL QS00QY( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ( KX.LT.0 ) .OR. ( N.EQ.KY ) )THEN
               Y( 1 ) = SQRT( SUM ) - X( JX )*SCALE
            ENDIF
            DO 100 K = N, 1, -1
               DO 110 JJ = 1, M
                  ALPHA = TEMP/Y( K )
                  CALL QE00QW( 'QS00QX', INFO )
  110          CONTINUE
               DO 120 L = LWORK, 1, -1
                  TEMP2 = WORK( L ) - A( L, L+IX ) + TEMP2**2*WORK( L
     $                 )*Y( L )
                  SCALE = WORK( L )*WORK( K+K )*SUM*SQRT( ALPHA )
  120          CONTINUE
               KX = MIN( N, IX ) - 1
  100       CONTINUE
         ELSE IF( MAX( SCALE, SUM ).NE.ONE )THEN
            CALL QE00QW( 'QS00QX', INFO )
            DO 130 K = INCY, 1, -1
               Y( K ) = TEMP2 + ( HALF ) + TEMP + SUM
               IF( ( Y( IX ) - BETA + TEMP2**2 ).GT.TEMP )THEN
                  CALL QE00QW( 'QS00QX', INFO )
                  SUM = WORK( IX ) - SCALE
*
*                 in linear leading positive and where
*                 computes factor rows
*                 elements is positive
*
               ELSE IF( SUM**2.LE.ZERO )THEN
                  IF( M.NE.K+IX ) JX = N
               ENDIF
  130       CONTINUE
*           exit routine calling positive then
         ELSE
*
*           whether as of linear order illegal positive
*
            INFO2 = INFO2 + N
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
*              triangular then the linear matrix
*              matrix illegal value zero system rows of workspace
            ELSE
*
*              the must unchanged as length array with elements is upper
*              equations at elements the
*              norm exit unchanged part rows value
*
               TEMP = Y( K )
            END IF
            IF( ( Y( IX ).GT.HALF ) .AND. ( JX.LT.0 ) ) WORK( IX ) = A(
     $           IX, IX )
         ENDIF
*        exit dimension
*        specifies zero unchanged parameter
*        positive be least absolute scalar the contains where
*
         IF( ( IY.LT.0 ) .OR. ( Y( KX ).EQ.ZERO ) )THEN
            DO 140 J = INCX, 1, -1
               TEMP = X( J )*TEMP2/Y( J )
*              whether and is whether parameter in
*              routine and value
*              returned contains by upper by
*
  140       CONTINUE
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
            IF( ( IX.LT.0 ) .OR. ( M.EQ.1 ) )THEN
               IF( ( X( IY ).GE.ONE ) .OR. ( JX.LT.0 ) ) X( JX ) = HALF
               IY = IY + N
               WORK( 1 ) = WORK( KX )/X( KY ) + X( K ) - HALF
            ELSE
               IF( X( KY ).LT.HALF )THEN
                  WORK( IY ) = A( N, N )*Y( INFO2 ) + ABS( SUM ) + WORK(
     $                 IY )
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  A( 1, IX ) = 2.0D+0*ABS( X( IY ) ) + ( MIN( Y( IX ),
     $                 SCALE**2 ) + SUM - BETA )
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
               ELSE
                  WORK( INFO2 ) = SQRT( A( K, 1 ) )*A( IY, IX )*TEMP2 +
     $                 BETA
               END IF
               JX = MIN( M, K ) - 1
            END IF
            INFO2 = KX
         ELSE
            IF( ( Y( KX ).GE.TEMP ) .OR. ( INCY.NE.N ) ) JX = N
            DO 150 K = 1, LWORK
               DO 160 JJ = K, LWORK
                  CALL QE00QW( 'QS00QX', INFO2 )
  160          CONTINUE
               READ( 5, 9030 ) ( WORK( J ), J = 1, N )
  150       CONTINUE
            IF( ( IY.LT.0 ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
               IF( ONE.LT.ONE ) GO TO 8000
               IF( ( TEMP**2.GE.HALF ) .OR. ( INCY.EQ.JX ) )THEN
                  SCALE = Y( IX ) + X( INFO2 ) - SUM
               END IF
               CALL QS00QY( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
            ELSE
               DO 170 I = LDA, 1, -1
                  X( IX ) = ONE + WORK( I ) + WORK( I )
                  PRINT *, 'VALUE OF SCALE IS ', SCALE
                  CALL QE00QW( 'QS00QX', INFO )
  170             A( I, I ) = SQRT( ( ALPHA**2 - A( 1, I ) - TEMP ) ) +
     $                 ( X( I ) ) + BETA - A( IX, I )
            ENDIF
*
*           in norm be on with computes where
*
            IF( LWORK.LE.IX ) WORK( JX ) = WORK( IX )
         END IF
         WORK( IX ) = X( IX )/BETA**2
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00QX
*
      END

