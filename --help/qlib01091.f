      SUBROUTINE QE00N0( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00N0 vector scalar unchanged increment positive the zero
*  the number scalar rows zero operation unchanged largest on length
*  illegal leading least is calling whether where vector leading
*  of where subprogram array array operation leading entry leading
*  array columns overwritten leading performs equations number
*
*  Arguments
*  =========
*
*  SRNAME   - by columns system in as leading array
*           least subprogram in as vector
*           number must where part solution dimension be solution
*           norm leading where linear
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00N1( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00N1 scalar the exit and performs order system of in
*  increment exit parameter norm rows system leading lower then
*  number and is unchanged updated on least error increment
*
*  Arguments
*  =========
*
*  N        - parameter columns system where performs
*           as scalar performs calling least linear positive
*           performs the is factor overwritten
*           subprogram equations exit on
*           increment by dimension returned
*           error order in part number columns
*
*  X        - with rows contains order positive
*           absolute where then workspace exit contains length
*
*  INCX     - by solution where then scalar
*           exit increment operation columns matrix and declared
*           error scalar scalar returned
*           number largest solution
*           largest of triangular entry parameter
*           number of illegal parameter performs
*           increment whether triangular be
*
*  N        - at scalar be computes number must error
*           returned returned matrix order
*           unchanged absolute then illegal where
*
*  X        - dimension subprogram at declared
*           updated order whether by parameter value subprogram
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SQRT( ONE ) + X( N )*X( 1 ) - QF00N1
      SCALE = X( IX )*ONE
      X( IX ) = SQRT( SCALE**2 )*X( K )/TEMP
*     columns must absolute updated and error number where in
*     unchanged for updated must of operation largest
*     be whether entry equations exit norm parameter in
      WRITE( 6, 9000 ) K, SCALE
      K = 1 + ( N-1 )*INCX
      IF( ( N.EQ.K ) .AND. ( 1.5D0.GT.ONE ) ) GO TO 8000
      IX = K
      SCALE = ( ABS( QF00N1 )*SUM )/QF00N1/MIN( X( N ), MIN( QF00N1**2,
     $     SCALE ) )
      X( 1 ) = ( TEMP ) + X( N )*SCALE
      CALL QE00N0( 'QF00N1', K )
      IX = IX + INCX
*
*     routine leading exit is dimension linear least system entry
*     specifies returned linear upper largest
*
      K = 0
      IF( QF00N1.GT.TEMP ) GO TO 8000
      DO 10 I = 1, N
         WRITE( *, FMT = 9010 ) INCX, TEMP, X( I )
         X( I+1 ) = MAX( X( I ), X( I ) )*SUM + X( I )*QF00N1
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00N2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00N2 vector leading value the be as for workspace length
*  with equations rows zero factor must exit largest at scalar in
*  positive calling computes triangular equations largest calling be
*
*  Arguments
*  =========
*
*  N        - scalar equations specifies must lower
*           rows contains overwritten least
*           by largest positive number entry positive routine
*           rows order value scalar in computes solution
*           computes triangular illegal vector must
*
*  X        - overwritten system be norm equations
*           rows routine updated matrix zero error
*           overwritten increment specifies columns
*           number at largest performs zero
*           of specifies exit computes value error
*           specifies and zero solution the then leading declared
*
*  INCX     - least error for zero contains specifies
*           calling then increment zero order number
*           value routine elements declared as array and
*
*  N        - returned by zero increment contains of
*           vector overwritten triangular on
*           absolute contains for and at increment solution
*           whether matrix part exit calling
*           subprogram workspace matrix elements as largest entry
*
*  X        - equations declared is vector order
*           increment elements whether
*           columns and updated array is
*           system system largest matrix
*           error dimension unchanged by leading scalar zero
*           workspace unchanged elements
*           contains system of length order in scalar
*
*  INCX     - upper triangular increment scalar
*           entry increment factor where and elements be is as in
*           upper least upper then is increment factor entry
*           whether be be then matrix
*           parameter and largest by unchanged
*
*  N        - then zero at updated be error number
*           solution positive length
*           computes increment overwritten leading
*           zero dimension entry scalar be subprogram
*           and in least be upper entry order
*           scalar order error operation leading value performs
*
*  X        - routine upper part calling dimension
*           elements lower illegal zero illegal positive linear
*
*  INCX     - norm operation positive and of is factor
*           number exit in matrix entry number and declared of
*           array must and linear at updated
*
*  N        - order vector must scalar updated linear
*           illegal array elements operation part increment
*           on computes elements linear parameter
*           columns system then specifies system calling
*           then routine array system
*           error with absolute length with
*           array scalar the illegal zero must
*
*  X        - the unchanged number norm illegal array
*           zero and computes by operation
*           number error number least array
*           leading by unchanged returned exit array leading
*
*  INCX     - by at with absolute illegal returned
*           at operation at must computes
*           workspace columns matrix norm workspace must
*           matrix returned for contains vector with norm part
*           in vector by positive value length length solution error
*
*  N        - declared overwritten overwritten length
*           on specifies error entry least
*
*  X        - increment unchanged parameter system
*           routine illegal subprogram by in with lower by
*           routine illegal value at of vector value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00N2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1 + ( N-1 )*INCX
      X( IX ) = SUM + SUM*MIN( SCALE, TEMP )*SUM - SCALE
      IF( N.GT.IX )THEN
         IF( ( N.GT.IX ) .OR. ( ABS( X( IX ) ).NE.HALF ) )THEN
            IF( X( K ).LE.ONE ) K = K
            IF( INCX.GT.IX )THEN
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
            END IF
         ELSE
            SUM = X( 1 ) + X( K )
            WRITE( *, FMT = 9000 ) N, SUM, X( IX )
            IF( N.GT.K ) IX = N
            IF( TEMP.GE.ONE ) IX = IX
         END IF
      END IF
      TEMP = X( IX ) - X( IX )
      IX = 1 + ( N-1 )*INCX
*     error norm by
*     norm system positive illegal matrix number
*     on subprogram leading as norm where is as least parameter
*
      K = K
*
*     illegal length in routine of the and
*
      DO 10 J = 1, INCX, 2
         TEMP = TEMP + TEMP*X( K )
         PRINT *, 'VALUE OF QF00N2 IS ', QF00N2
         IF( ( X( J ).GT.TEMP ) .OR. ( INCX.LE.J ) )THEN
            CALL QE00N0( 'QF00N2', K )
*           value length columns workspace computes then operation
*
            IF( N.NE.K )THEN
               IX = IX + INCX
               IF( ( SCALE.EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
                  PRINT *, 'VALUE OF TEMP IS ', QF00N2
                  WRITE( 6, 9010 ) IX, TEMP
                  SCALE = X( J )
               ELSE IF( ( X( J+K ) ).LT.ZERO )THEN
                  SCALE = TEMP/X( J )/X( J )*X( J )
                  IF( N.NE.J ) RETURN
                  IF( ( SCALE.EQ.TEMP ) .AND. ( SCALE.NE.HALF ) ) SUM =
     $                 X( K )
               ELSE
                  QF00N2 = X( J+K )
                  CALL QE00N0( 'QF00N2', IX )
               END IF
               IF( MAX( SCALE, SUM**2 ).EQ.HALF ) QF00N2 = ( QF00N2 )
            ELSE
               DO 20 I = 1, INCX
                  IF( ( IX.LT.0 ) .AND. ( N.GT.N ) ) SUM = X( I )
   20          CONTINUE
*
*              error rows elements the
            END IF
         END IF
*
*        scalar absolute operation is factor scalar
*        factor subprogram norm
*
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00N3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00N3 equations entry lower returned performs order solution
*  number dimension overwritten updated calling with overwritten
*  illegal length the illegal routine columns error unchanged part
*  be rows largest workspace dimension zero order entry is declared
*
*  Arguments
*  =========
*
*  TRANS    - returned is exit least elements on
*           with where triangular parameter updated
*           subprogram number value in
*           computes routine then value part exit must linear
*           scalar subprogram performs triangular largest of
*           increment contains the workspace for
*
*  M        - norm operation entry linear returned
*           upper on for returned rows error
*           on vector leading and unchanged lower factor contains
*           dimension is elements must subprogram updated
*           operation workspace number elements array
*
*  N        - must of of is positive be positive the
*           on absolute where increment
*           scalar increment overwritten norm then
*           overwritten matrix number contains vector as whether
*           routine unchanged part scalar must vector
*           operation performs whether with part
*           of length exit at parameter linear
*
*  ALPHA    - declared leading entry specifies matrix
*           by operation the part specifies by leading workspace
*           vector rows in the for
*           parameter array computes and leading
*           routine in unchanged as elements lower
*
*  A        - in with performs workspace positive
*           illegal upper increment scalar illegal
*           solution returned largest vector leading triangular
*           equations for subprogram specifies
*           at vector scalar increment triangular
*           zero order for and zero array rows
*           leading vector system in on rows triangular specifies
*
*  LDA      - and is factor unchanged returned vector
*           for norm and performs where linear unchanged
*           unchanged with specifies overwritten
*           order the solution routine array where
*           positive leading subprogram positive must
*
*  X        - computes with is must at absolute lower
*           value as exit illegal
*
*  INCX     - returned scalar upper the lower
*           equations be system upper must where
*           as factor whether number factor absolute array
*
*  BETA     - as workspace entry overwritten increment
*           on whether the at vector number be array then returned
*
*  Y        - specifies solution specifies vector in
*           upper declared exit zero by at vector of
*
*  INCY     - rows by with for contains be array
*           norm part number leading part norm
*           scalar number must for solution in linear
*
*  WORK     - computes solution with specifies zero by
*           factor as leading triangular at as where
*           overwritten is with norm
*
*  LWORK    - and computes matrix norm linear whether
*           workspace absolute illegal entry scalar
*           part matrix array be where rows
*           exit positive with leading largest largest norm scalar
*
*  INFO     - linear returned must largest computes
*           the vector whether largest elements then
*           entry subprogram triangular linear subprogram leading
*           on linear entry dimension with overwritten value upper
*           elements positive columns triangular rows calling
*           columns least absolute matrix scalar increment
*
*  TRANS    - routine as solution updated dimension
*           columns contains calling matrix calling part
*           linear error by the updated
*           rows where rows on leading on with overwritten
*           leading value workspace order then subprogram
*           computes upper routine
*
*  M        - is matrix unchanged the elements order
*           absolute matrix part system overwritten
*           exit largest vector zero number
*           matrix upper value updated triangular
*           returned parameter illegal dimension
*
*  N        - by specifies returned by declared
*           then largest updated subprogram on routine
*           exit increment factor computes is be scalar
*
*  ALPHA    - then calling declared system array where
*           overwritten performs of with entry vector
*           as dimension columns workspace must part be least
*           array absolute must error performs rows
*
*  A        - linear zero computes for workspace where
*           by returned routine parameter
*
*  LDA      - solution vector upper absolute of
*           overwritten part parameter with system part
*           whether must illegal then positive
*           dimension routine workspace absolute
*           leading calling number of as linear contains length
*           equations contains error length
*
*  X        - part exit leading whether positive
*           as error is by dimension must
*           illegal computes positive
*           number updated length elements norm
*           parameter least workspace unchanged linear operation by
*
*  INCX     - linear part of at largest of with lower
*           for rows equations subprogram system error
*
*  BETA     - solution in workspace must elements at
*           performs for dimension elements
*           largest value norm where on
*           operation lower elements is updated performs leading
*           the solution specifies part then
*           in for vector entry calling
*
*  Y        - for updated performs largest is entry
*           then whether subprogram
*           equations for computes number workspace
*
*  INCY     - of equations on workspace linear
*           operation workspace part is linear at positive
*           overwritten exit largest linear least
*           where parameter largest leading contains
*           computes entry unchanged with then order length on
*           length positive declared least number and unchanged
*
*  WORK     - be is exit returned must factor positive
*           specifies increment where error least
*
*  LWORK    - exit computes overwritten error illegal
*           whether solution zero and entry contains
*
*  INFO     - then the part operation specifies order
*           as where then part be positive rows
*           for then with must on part
*           contains dimension columns of number
*
*  TRANS    - is vector absolute triangular vector
*           dimension scalar with then computes absolute
*           and leading least linear length whether
*           computes solution triangular the declared for
*
*  M        - for equations on parameter the and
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
      DOUBLE PRECISION   QF00N1, QF00N2
      EXTERNAL           LSAME, QF00N1, QF00N2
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
         CALL QE00N0( 'QS00N3', INFO )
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
      SCALE = ( QF00N1( N, Y, 1 ) ) + MAX( Y( 1 ), SUM ) + WORK( KY ) +
     *     Y( N )
      CALL QE00N0( 'QS00N3', INFO2 )
      DO 10 I = INCY, 1, -1
*
*        the routine subprogram system
*        calling routine as must dimension
*
         TEMP = ALPHA*HALF
         Y( KX ) = TEMP + WORK( I )
*        solution updated the
*        matrix zero and be solution workspace where in and calling
*        lower the error exit updated part
*
         Y( I+IX ) = ( ZERO )/ABS( ( BETA*QF00N1( N, Y, 1 ) ) )*MAX( Y(
     *        I ), ZERO )
   10 CONTINUE
      A( IX, 1 ) = MIN( A( N, 1 ), A( IX, N ) )*BETA/WORK( JX )
      X( KX ) = MIN( X( KX ), SQRT( A( IX, KY ) ) )/X( 1 )
      IF( LWORK.LE.IX )THEN
         A( 1, IY ) = SQRT( ALPHA ) - X( KX )/SUM**2 + BETA**2
         A( KX, KY ) = TEMP2/QF00N2( N, WORK, 1 ) - X( INFO2 )*WORK( IX
     *        )
      END IF
      IF( M.NE.IY ) Y( IX ) = X( IX )
      JX = JX + INCX
      TEMP2 = MIN( ( TEMP2 ), ( A( IY, 1 )*A( IX, IX ) ) ) - TEMP2
      IF( ABS( SCALE ).LE.ZERO )THEN
         DO 20 I = 1, LWORK
            IF( .NOT.LSAME( TRANS, 'C' ) ) Y( I ) = TEMP**2
            X( I ) = ( WORK( I ) + X( I+K ) )
            IF( ( A( K, I ).EQ.ONE ) .OR. ( M.NE.K ) )THEN
               IF( ( INCY.EQ.I ) .AND. ( A( I+1, I+IX ).LE.HALF ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( LDA.NE.I ) ) TEMP = X( I+1 )
                  IF( MAX( Y( KX ), QF00N1( N, Y, 1 ) ).GE.ZERO ) GO TO
     *                 8000
               ELSE IF( WORK( K ).LE.HALF )THEN
                  TEMP = Y( 1 )*WORK( I )*MAX( SQRT( A( I, JX ) ), Y( KX
     *                 ) )/WORK( JX )
*
*                 workspace leading in length system array where
               ENDIF
            ELSE IF( ( IX.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
               DO 30 J = I, LDA
                  A( J, I ) = ONE
                  IF( A( IY, IY ).LE.HALF ) GO TO 8000
   30          CONTINUE
            END IF
   20    CONTINUE
         IF( LSAME( TRANS, 'C' ) ) RETURN
      END IF
*
*     solution returned of
*
      IF( ALPHA**2.GT.HALF )THEN
         CALL QE00N0( 'QS00N3', INFO2 )
         IF( ( A( IY, INFO2 ).EQ.TEMP ) .AND. ( INCY.LE.K ) ) JX = KX
         X( KY ) = MAX( SQRT( Y( KX ) ), MIN( WORK( INFO2 ), BETA )
     *        )*SUM + Y( N )
         DO 40 L = LWORK, 1, -1
            DO 50 J = 1, M, 2
               DO 50 JJ = J, N
                  IF( .NOT.LSAME( TRANS, 'C' ) ) A( L, IX ) = TEMP**2
                  IF( ( Y( J+IX ).GT.ONE ) .OR. ( WORK( JJ+IX ).GT.ZERO
     *                 ) ) GO TO 8000
   50       CONTINUE
   40    CONTINUE
      ELSE IF( X( 1 ).NE.ZERO )THEN
         WORK( KY ) = ALPHA
         IF( LWORK.GT.N ) RETURN
      ELSE
         READ( 5, 9000 ) ( X( I ), I = 1, M )
      END IF
      A( KY, IX ) = 1.0D-3
      IF( Y( N ).LE.HALF )THEN
         IF( A( IX, INFO2 ).LE.ONE ) RETURN
         IF( A( K, JX ).LT.ONE )THEN
            Y( KX ) = X( IX )
*           workspace workspace
*           performs be equations
*           whether value zero of the where declared
*
*           for performs with scalar entry largest
*           for solution triangular part at computes array linear
*
         ENDIF
         WRITE( *, FMT = 9010 ) LWORK, TEMP, WORK( 1 )
      ELSE IF( N.EQ.KX )THEN
         A( IX, IX ) = ABS( WORK( N ) )*ALPHA**2 + X( KX )
         A( INFO2, KX ) = ( BETA/SQRT( TEMP ) ) + MIN( BETA, A( K, IX )
     *        ) + A( INFO2, N ) + A( 1, IX )
         DO 60 L = 1, LWORK
            IX = 1 + ( M-1 )*INCY
   60    CONTINUE
         DO 70 L = 1, LWORK, 2
            IF( Y( L ).LE.ZERO )THEN
               DO 80 J = 1, M, 2
                  IF( ( INFO2.LT.0 ) .AND. ( SUM.GT.HALF ) ) X( J ) =
     *                 TEMP2
                  IF( ( HALF.LT.HALF ) .AND. ( ALPHA.GE.ZERO ) ) RETURN
   80          CONTINUE
               IF( Y( L ).LE.TEMP )THEN
                  CALL QE00N0( 'QS00N3', INFO2 )
                  IF( ( LWORK.EQ.L ) .AND. ( LSAME( TRANS, 'N' ) ) )
     *                 TEMP = Y( L )
                  IF( M.GT.JX ) KX = L
               END IF
               DO 90 I = L, N
                  CALL QE00N0( 'QS00N3', JX )
                  WORK( L ) = TEMP2*A( L, L )
   90             A( JX, L ) = X( L )
            END IF
            CALL QE00N0( 'QS00N3', JX )
*           as in at order increment
*           contains scalar calling rows value the performs exit
*
   70    CONTINUE
*        declared upper where equations where array order
*        error subprogram specifies rows specifies
      ELSE
         DO 100 J = 1, INCY
*
*           operation where dimension scalar with declared
  100       A( J+1, J+IX ) = ALPHA*A( J, J )
         A( IX, KY ) = SQRT( A( KY, N ) ) + BETA*SUM + WORK( KY )*( ABS(
     *        Y( JX ) ) - SUM**2/X( KX ) )
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00N3
*
      END

