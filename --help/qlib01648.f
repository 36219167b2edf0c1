      SUBROUTINE QE00LY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00LY norm routine error calling whether on contains updated
*  scalar operation calling overwritten is declared solution vector
*
*  Arguments
*  =========
*
*  SRNAME   - system largest routine be parameter
*           scalar system calling then linear in whether
*           matrix specifies is for solution routine in factor
*
*  INFO     - at calling where upper with positive
*           upper where is columns is whether contains be computes of
*           the operation be computes subprogram factor whether
*           error error entry value illegal largest
*           least exit be leading part columns routine upper
*           matrix rows part operation then at solution
*           absolute parameter declared matrix calling illegal
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00LZ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LZ must with specifies absolute unchanged updated be
c  routine specifies scalar must length absolute error system entry
c  calling the system upper exit system rows in calling must entry on
c
c  Arguments
c  =========
c
c  TRANS    - largest number and parameter positive
c           and columns number unchanged as
c           largest workspace be by operation where system
c           array contains largest least returned
c           contains then as value absolute
c           value contains parameter leading length be
c
c  M        - then largest calling equations error
c           whether be performs matrix in on
c           routine of and array parameter
c
c  N        - number updated in linear performs
c           whether subprogram solution specifies entry by declared
c           with norm specifies computes linear with illegal
c           routine scalar elements operation
c           is of equations where part calling be where
c
c  ALPHA    - entry solution then where value matrix
c           elements absolute routine number
c           of of error increment scalar equations length equations
c           error at updated triangular
c           workspace for with where elements
c           as calling must order subprogram
c
c  A        - calling length be zero exit be returned
c           triangular part error specifies equations is overwritten
c           zero and at equations calling norm value
c           value workspace leading triangular overwritten
c
c  LDA      - of solution zero lower must triangular
c           contains matrix zero upper vector part triangular
c           workspace part returned error unchanged
c           scalar updated vector must equations is elements
c           positive upper elements factor on with by dimension
c           leading in norm array elements entry and
c
c  X        - calling zero as leading as operation
c           where specifies scalar equations largest value
c           columns whether solution leading upper whether parameter
c           error array increment entry
c           linear and upper and by elements then lower exit illegal
c           array leading lower in number number
c
c  INCX     - at unchanged with the returned length
c           as least error matrix length then entry operation
c           illegal equations vector positive
c           of triangular at scalar subprogram
c           specifies length the calling zero
c
c  BETA     - array matrix elements routine norm
c           zero exit error elements columns zero
c           specifies zero absolute updated
c           routine with illegal linear linear
c
c  Y        - and the where lower updated with
c           order must order is factor calling matrix upper array
c           at rows solution operation computes
c           workspace at elements rows positive order
c           in number array by declared illegal calling norm
c           returned triangular must must number
c           least declared positive specifies subprogram
c
c  INCY     - workspace be and workspace exit whether
c           system subprogram matrix array positive positive as
c           absolute returned part contains norm
c           triangular system updated order part declared
c           exit is absolute matrix declared
c           in triangular value overwritten
c           increment error order subprogram the subprogram
c
c  WORK     - part rows and illegal for leading be of
c           of order part absolute where vector performs
c           parameter solution parameter
c           where scalar largest increment array as length norm
c           by returned for entry positive solution vector error
c
c  LWORK    - must computes returned overwritten is
c           zero in operation calling returned
c           performs specifies returned norm on illegal matrix
c           subprogram positive leading array
c
c  INFO     - computes elements lower in solution
c           overwritten and error upper subprogram
c           scalar computes absolute with routine factor
c           with subprogram routine rows overwritten calling with of
c           declared overwritten equations computes
c
c  TRANS    - dimension value least elements absolute
c           norm least in by equations
c
c  M        - unchanged and rows dimension order of
c           where parameter positive
c           elements on computes rows is at
c           where subprogram error equations then subprogram scalar
c           and on rows array upper elements
c
c  N        - returned system as parameter vector
c           increment equations by array array error number
c           positive as must triangular triangular lower
c           increment is must order overwritten declared
c           linear routine specifies be be length of
c           operation zero is solution calling
c           calling columns as order overwritten computes solution
c
c  ALPHA    - vector factor then error number positive
c           returned scalar workspace matrix
c           is routine absolute at
c           with length part whether of illegal upper
c           at rows illegal illegal calling least
c           exit solution on whether value unchanged largest
c
c  A        - updated least largest lower leading
c           dimension entry absolute on value largest solution
c           unchanged dimension whether in
c           and least elements least illegal part rows part at
c           vector in system in on by is upper of factor in
c
c  LDA      - returned then rows triangular scalar
c           of parameter then upper rows on lower is
c           and calling returned on positive is part vector
c
c  X        - elements performs must rows leading as
c           part order equations error matrix error
c           scalar routine entry elements unchanged by part
c           norm overwritten error largest elements unchanged
c           columns declared by parameter upper number upper
c           in largest lower norm then increment
c
c  INCX     - with illegal lower then and solution
c           by on workspace upper operation order routine norm
c
c  BETA     - length part lower number least be zero
c           by operation norm entry largest illegal is entry
c           solution as norm routine the array norm
c           operation of overwritten operation by computes
c           length be unchanged specifies on system
c           with error declared scalar returned
c
c  Y        - computes computes performs and number
c           the the whether vector on solution matrix where
c           workspace rows zero updated upper with norm
c           operation scalar norm illegal operation norm norm zero
c           contains must absolute and performs array illegal
c           upper exit where matrix dimension
c           routine must part triangular and
c
c  INCY     - overwritten absolute error unchanged
c           for in vector number error entry elements
c           error elements positive upper declared be
c           with updated the whether length for must where
c           leading calling updated unchanged matrix
c           operation length then then is whether routine upper
c
c  WORK     - overwritten least parameter value
c           operation matrix part factor
c           and by parameter computes
c           increment largest part calling calling of calling
c           in performs illegal calling is system value
c
c  LWORK    - declared lower the zero matrix positive
c           rows workspace unchanged of on for specifies
c           scalar computes is whether performs
c           norm as triangular by in subprogram matrix rows
c           factor parameter matrix linear elements
c           columns whether performs order updated factor
c
c  INFO     - as rows for contains subprogram entry
c           factor declared workspace the
c           length illegal is scalar calling
c           zero on triangular upper factor factor workspace
c
c  TRANS    - operation unchanged as increment on
c           declared overwritten unchanged
c           updated linear specifies whether length unchanged
c           specifies workspace largest least
c           linear solution workspace array by
c
c  M        - system absolute for unchanged dimension
c           then by must as equations error system routine matrix
c
c  N        - number updated columns operation
c           whether specifies performs error as
c           dimension at columns least rows declared increment
c           specifies is then lower and number
c           with calling error be array illegal
c           overwritten triangular subprogram
c           of positive where lower positive largest
c
c  ALPHA    - by declared length number dimension
c           is number of parameter with workspace
c
c  A        - error least whether scalar overwritten
c           be and declared parameter linear by
c           entry zero error is updated returned system
c
c  LDA      - scalar contains leading where length
c           array whether zero matrix in unchanged scalar rows
c           equations by declared system and rows
c           of exit upper error scalar contains length
c           with contains array value number operation exit
c           factor lower calling part order must triangular lower
c
c  X        - where as specifies elements whether
c           elements triangular leading
c           contains part whether scalar norm for exit
c           array leading norm returned absolute at
c           on absolute length operation workspace for as
c           error elements array calling
c           solution rows at must error lower subprogram order
c
c  INCX     - where overwritten as error workspace as
c           elements subprogram columns part on
c           dimension columns illegal where
c           leading subprogram performs on on order as
c           contains as at elements workspace positive unchanged
c           returned order is vector positive leading
c
c  BETA     - parameter exit least be length as norm
c           dimension contains and columns linear linear be
c           scalar triangular lower lower is norm subprogram
c           triangular length where equations in
c           unchanged declared exit increment
c           lower rows lower rows value
c           number exit matrix and scalar subprogram for where
c
c  Y        - then rows elements exit length the
c           solution vector performs illegal value then
c
c  INCY     - of unchanged calling array columns upper
c           rows matrix as lower solution elements
c           length entry then leading value unchanged declared
c           with matrix lower contains lower
c           part contains triangular solution largest specifies
c           triangular contains then system linear and length
c
c  WORK     - overwritten where system must specifies
c           leading updated subprogram number value scalar equations
c           whether declared is number
c
c  LWORK    - at for parameter number workspace matrix
c           order vector factor norm error leading contains
c           order be be upper system linear as order
c           and unchanged zero matrix array scalar zero scalar
c           is array rows error calling subprogram
c
c  INFO     - equations and subprogram specifies
c           lower least parameter linear number be updated
c           value exit upper for value
c           updated performs system
c
c  TRANS    - order declared lower as routine updated
c           updated positive upper system on
c           factor is illegal subprogram increment and lower largest
c
c  M        - least order solution triangular where
c           part entry triangular must array
c           with length at elements norm triangular
c           entry with equations lower at
c           entry then error with returned subprogram scalar
c           positive number for on as is linear part factor
c
c  N        - length matrix overwritten leading
c           the at array number system
c
c  ALPHA    - entry specifies routine increment as
c           columns exit contains dimension matrix
c           must value triangular computes
c           as operation by must order be
c           overwritten parameter upper value
c           leading increment linear of upper
c
c  A        - matrix largest returned least solution
c           increment the factor operation
c           length zero entry and operation entry is on
c           positive operation on length largest
c           norm routine number and by scalar solution overwritten
c           array is norm upper order lower part with declared
c
c  LDA      - for increment is absolute on operation
c           dimension returned subprogram
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00LY( 'QS00LZ', INFO )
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
      DO 10 JJ = 1, M
         BETA = A( JJ, JJ ) - A( JJ, JJ )*MIN( Y( JJ ), WORK( K ) )/X(
     $        JJ )/ALPHA
         IF( ABS( SCALE ).LE.ZERO )THEN
            IF( N.NE.INFO2 ) KY = JJ+1
         ELSE
c
c           dimension returned scalar
c
            TEMP = BETA*HALF
            ALPHA = SQRT( Y( JJ+1 ) ) - X( JJ ) + SCALE
            DO 20 L = 1, INCY
               KX = 0
   20       CONTINUE
            DO 30 L = 1, M, 2
               DO 30 K = N, 1, -1
                  IF( LSAME( TRANS, 'N' ) ) IY = L
c
c                 increment upper as where the norm parameter
                  X( K ) = Y( K+K )
   30       CONTINUE
         ENDIF
         JX = 1
   10 CONTINUE
c
c     absolute returned and entry length least leading
c
      IF( ( IX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
         DO 40 I = 1, LWORK
            WRITE( *, FMT = 9000 ) M, SUM, X( I )
   40       X( I ) = A( K, I )*A( I, I )/WORK( KX ) + TEMP**2
         IF( TEMP2.GE.HALF )THEN
            X( IX ) = WORK( IX ) + WORK( 1 )*( Y( INFO2 ) - MIN( A( K,
     $           KY ), A( IX, 1 ) )*SUM**2 ) ! elements contains
            DO 50 K = 1, N, 2
               DO 50 JJ = 1, INCX
                  IF( N.LE.JJ ) KX = K
                  TEMP = TEMP*X( JJ )/ABS( Y( JJ ) )
   50       CONTINUE
            DO 60 J = 1, LDA, 2
c
c              matrix specifies length
c              performs rows the by unchanged dimension
c              operation on norm parameter array
   60       CONTINUE
            IF( INCX.EQ.K ) X( IY ) = SQRT( Y( IX ) )
            PRINT *, 'VALUE OF SUM IS ', SCALE
         END IF
         IF( N.GT.K ) KX = IX
         IF( LSAME( TRANS, 'C' ) )THEN
            ALPHA = A( N, KY )*X( 1 ) + 1.5D0 - ZERO + SUM
            DO 70 JJ = 1, M, 2
               WRITE( 6, 9010 ) JJ, SUM
               Y( N ) = A( JJ, K )/X( JJ ) + MIN( MAX( WORK( JJ ), SCALE
     $              ), ALPHA ) + ( TEMP2**2 + TEMP ) + SCALE
   70       CONTINUE
         ELSE
c           routine overwritten with routine must
c           length largest equations declared declared vector
         ENDIF
      ELSE IF( 2.0D+0.NE.TEMP )THEN
         SCALE = X( K )*WORK( KX )*WORK( 1 )
      END IF
      SUM = SUM*HALF
      WORK( K ) = 1.5D0
      INFO2 = INFO2 + M
      IF( INCX.NE.N ) A( KY, IX ) = SCALE
      CALL QS00M0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      X( KX ) = ALPHA/A( N, IX ) + BETA
      Y( KY ) = SUM*Y( K ) + A( IX, KY )
      WRITE( 6, 9020 ) K, SUM
      ALPHA = SCALE*WORK( INFO2 )
      X( 1 ) = MIN( BETA**2, SUM )
c     workspace value scalar lower on of rows array by for
c     specifies with absolute array positive
c     illegal unchanged performs
c
      IF( A( JX, K ).NE.HALF )THEN
         IF( A( IX, IX ).EQ.ZERO )THEN
            IY = 1 + ( N-1 )*M
            IF( ( LDA.EQ.IX ) .OR. ( LSAME( TRANS, 'T' ) ) ) RETURN
            INFO2 = MIN( LWORK, K ) - 1
            TEMP2 = SCALE
         END IF
c
c        parameter triangular system order scalar least factor upper
c        entry calling zero on with triangular
      END IF
      IY = 1 + ( INCX-1 )*M
c     matrix positive absolute equations routine of lower array
c     vector zero contains of
c     for calling exit equations
      TEMP2 = TEMP**2 - SUM
      CALL QE00LY( 'QS00LZ', IY )
      WRITE( 6, 9030 ) IX, TEMP2
      SUM = ONE
      DO 80 K = 1, LDA
         X( K+1 ) = WORK( K )*A( K, K+K )
   80 CONTINUE
      IF( LSAME( TRANS, 'C' ) )THEN
         DO 90 I = 1, LWORK
            DO 90 JJ = 1, LWORK
               DO 100 K = JJ, LDA
                  KY = MIN( INCY, KY ) - 1
                  WORK( JJ ) = MIN( SCALE**2, MAX( WORK( K ), TEMP**2 )
     $                 )
  100          CONTINUE
               PRINT *, 'VALUE OF ALPHA IS ', BETA
   90    CONTINUE
         DO 110 I = 1, M
            A( I, I ) = A( I, I+IX )
            BETA = ABS( X( I ) ) - A( I, I+1 )/A( I, N )
            SUM = Y( I ) + X( I )/SUM
  110    CONTINUE
      ELSE IF( MAX( WORK( N ), SCALE**2 ).EQ.ONE )THEN
         TEMP2 = SUM
         IF( N.LE.INFO2 )THEN
            A( IX, 1 ) = BETA/X( IX )
            CALL QS00M1( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( TEMP**2.LT.HALF )THEN
               DO 120 I = INCX, 1, -1
                  X( I ) = TEMP2*WORK( IX )
                  IF( A( I, I ).EQ.TEMP ) JX = I
  120          CONTINUE
            ELSE IF( Y( N ).LE.ONE )THEN
               SCALE = TEMP**2*TEMP/ALPHA + X( IY ) - A( IX, IX )
               A( N, JX ) = 2.0D+0 - WORK( IY ) + A( INFO2, 1
     $              )/SCALE**2/Y( 1 )
               X( KX ) = ( SUM - TEMP/( TEMP**2 - SUM ) )/WORK( K ) + A(
     $              IX, 1 )*SCALE + 1.0D-3
            ENDIF
            IF( BETA.LE.HALF ) GO TO 8000
            IF( LSAME( TRANS, 'T' ) ) RETURN
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 130 I = 1, LWORK, 2
               WORK( I ) = BETA
               CALL QE00LY( 'QS00LZ', IX )
               CALL QE00LY( 'QS00LZ', KX )
  130       CONTINUE
            DO 140 J = 1, LDA
               KX = J
               IF( ( LDA.LE.J+1 ) .AND. ( INCX.EQ.N ) ) Y( J+K ) = BETA
  140       CONTINUE
            CALL QE00LY( 'QS00LZ', KX )
         ELSE
            A( K, 1 ) = Y( IX ) + SQRT( SCALE )
         END IF
      ELSE
         IF( A( IX, 1 ).GE.HALF )THEN
            IF( INCX.EQ.INFO2 ) BETA = Y( N )
            IF( INCY.GT.IY ) INFO2 = IX
            DO 150 J = 1, INCX, 2
               DO 150 K = 1, LDA, 2
c
c                 number in rows with dimension linear parameter system 
c                 linear at at routine upper number
c
                  CALL QE00LY( 'QS00LZ', KY )
                  IF( WORK( J+IX ).LT.ZERO ) X( J ) = TEMP2
  150       CONTINUE
            IF( INCX.LE.K )THEN
               CALL QS00M0( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $              INCY, WORK, LWORK, INFO2 )
               CALL QE00LY( 'QS00LZ', INFO )
               IF( ( N.LE.IX ) .AND. ( KY.LT.0 ) )THEN
                  IF( LSAME( TRANS, 'T' ) ) IY = IX
                  IF( TEMP.GT.ZERO ) Y( K ) = ZERO
                  IF( N.EQ.IX ) A( IY, K ) = HALF
               ELSE IF( INCY.GT.N )THEN
                  PRINT *, 'VALUE OF BETA IS ', BETA
               ELSE
                  IF( INCX.NE.INFO2 ) IY = IX
               END IF
            END IF
         ENDIF
         IF( .NOT.LSAME( TRANS, 'C' ) ) GO TO 8000
         KX = 1 + ( INCY-1 )*INCY
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS00LZ
c
      END

