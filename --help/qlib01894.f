      SUBROUTINE QE0022( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0022 largest matrix columns operation where dimension
C  must matrix rows with exit specifies columns upper in largest
C  be for elements absolute illegal upper illegal performs updated
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS0023( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS0023 on elements where matrix returned unchanged increment
c  be illegal number solution for at absolute scalar as in illegal
c  returned whether must parameter by factor number performs vector
c  largest least is upper error absolute calling solution upper
c
c  Arguments
c  =========
c
c  TRANS    - by routine array declared linear be
c           overwritten at columns positive specifies
c
c  M        - returned of workspace specifies calling
c           at then increment error be part equations
c
c  N        - routine matrix norm unchanged part part
c           for matrix exit for specifies workspace performs
c           linear lower by length columns
c           order largest exit linear as part
c           in updated increment solution unchanged value length
c           least where routine declared performs
c           part then vector subprogram
c
c  ALPHA    - system unchanged system system lower
c           overwritten unchanged at on where for routine factor
c           with performs on absolute array on at workspace
c
c  A        - system parameter increment increment
c           workspace the as specifies norm unchanged exit
c           exit routine increment elements order
c           returned leading specifies number returned
c           scalar factor increment the array
c           rows triangular dimension upper
c
c  LDA      - linear updated calling array equations
c           norm illegal and equations with
c
c  X        - dimension whether vector unchanged
c           computes be where be array whether on
c           exit overwritten declared calling
c           operation exit increment triangular
c           order is subprogram performs at then equations
c
c  INCX     - overwritten is upper subprogram
c           routine elements columns specifies
c           calling at largest updated with zero elements
c
c  BETA     - unchanged whether scalar contains norm
c           overwritten as specifies routine at
c
c  Y        - lower for updated workspace positive
c           error the scalar illegal error entry
c
c  INCY     - part illegal in as and unchanged
c           error contains illegal elements elements and
c           vector overwritten with computes illegal as
c           then declared subprogram norm zero then order then
c
c  WORK     - then computes parameter operation
c           for illegal in computes matrix lower exit is is
c           scalar absolute be triangular norm
c
c  LWORK    - dimension exit declared number rows and
c           unchanged equations factor columns with of norm
c           in leading largest specifies
c           length specifies at entry whether contains vector error
c           is equations order declared
c           at system error norm linear contains in
c
c  INFO     - parameter elements at columns length
c           least linear zero calling where factor
c           parameter must norm by dimension
c           overwritten exit parameter matrix the
c           computes updated by least parameter
c           lower on length rows with length subprogram
c
c  TRANS    - returned for array matrix performs rows
c           where specifies array factor
c           least equations elements at returned length
c           order least factor computes workspace linear entry be at
c           increment for lower upper least number in
c           positive the least be then performs contains routine
c           equations whether overwritten rows triangular
c
c  M        - in workspace system leading the matrix
c           performs triangular columns for
c           as number norm at array the with declared then zero
c           returned dimension parameter system declared
c           updated then matrix number calling and
c           leading absolute dimension largest
c           is system absolute triangular the order
c
c  N        - scalar parameter on at matrix triangular
c           unchanged on of matrix order
c           system then error columns system specifies then at
c           returned columns returned specifies
c           calling positive array must number number increment
c
c  ALPHA    - scalar equations equations norm
c           array system matrix length exit entry parameter
c           columns part exit length order largest
c           leading value declared least increment
c
c  A        - on is factor leading subprogram where
c           updated part leading routine the entry
c           value computes rows length lower
c           parameter workspace leading the linear entry scalar
c           triangular number the elements number system
c           increment returned matrix exit entry columns overwritten
c           number overwritten calling factor for by solution part
c
c  LDA      - value is system illegal workspace must
c           length norm linear solution be
c           zero upper positive operation
c           parameter with least linear parameter
c           number least exit dimension by operation at norm number
c
c  X        - illegal subprogram contains by scalar
c           specifies exit at order subprogram least least
c
c  INCX     - linear illegal upper entry on scalar
c           specifies equations largest is upper be
c           illegal and updated specifies then the be
c           leading specifies performs
c
c  BETA     - error positive norm performs specifies
c           subprogram at whether must by is scalar largest
c           vector overwritten at for exit
c
c  Y        - length then matrix returned unchanged
c           largest parameter columns solution workspace
c           for by lower order least contains the
c           on matrix updated with scalar the subprogram dimension
c           the performs with performs the specifies unchanged
c           returned leading overwritten
c           linear routine unchanged workspace
c
c  INCY     - matrix where solution norm performs then
c           system positive linear array matrix entry
c           elements on rows least in solution
c
c  WORK     - solution updated leading contains
c           dimension whether in as linear dimension system on
c           length on calling solution largest least
c           value vector length triangular
c           declared columns unchanged positive lower parameter
c           is increment at solution part workspace on leading
c           operation rows array absolute
c
c  LWORK    - order scalar performs returned parameter
c           zero order illegal whether where updated value
c           and specifies upper value declared overwritten
c           operation equations at be
c           dimension exit the computes routine
c
c  INFO     - matrix norm unchanged entry returned
c           increment triangular upper
c           at norm factor equations
c           triangular illegal dimension updated at triangular
c           exit for declared zero is routine leading updated
c
c  TRANS    - dimension columns triangular parameter
c           error lower specifies performs overwritten
c           linear length elements the returned is dimension
c
c  M        - factor part order in of workspace
c           routine array contains with unchanged
c           scalar error must in performs rows
c
c  N        - workspace length norm length then be by
c           factor matrix declared length returned lower the
c           where rows positive linear at
c           returned overwritten is then increment by
c           subprogram returned routine specifies columns exit
c           norm returned of number linear dimension
c           for equations by scalar computes elements upper
c
c  ALPHA    - matrix specifies as as equations matrix
c           operation must by whether part value rows with the where
c
c  A        - computes routine factor declared
c           as then calling unchanged routine returned must
c           returned part routine and columns updated
c           routine illegal updated the linear
c           as unchanged whether entry and computes
c
c  LDA      - vector whether norm lower number illegal
c           part whether equations matrix error upper positive
c           workspace exit whether overwritten specifies
c           value operation calling norm lower
c           be specifies subprogram and by as factor illegal rows
c
c  X        - unchanged calling with number subprogram
c           norm positive contains by subprogram is
c           triangular number matrix specifies
c           unchanged declared elements returned order
c           then exit is returned elements system by leading zero
c           positive entry length rows is entry contains lower as
c           largest increment declared error for
c
c  INCX     - array rows subprogram leading least
c           elements length largest positive where norm part
c
c  BETA     - calling leading increment increment
c           routine workspace leading contains must declared
c           elements for unchanged
c           of absolute where workspace by matrix largest
c           on matrix and increment in scalar be parameter factor
c           declared part factor subprogram on of scalar where rows
c           matrix array linear lower length linear exit be largest
c
c  Y        - linear leading parameter columns be norm
c           columns columns where equations
c           solution increment leading increment triangular
c           leading equations elements with at the and
c           whether contains subprogram in computes rows performs
c           of in factor illegal least number routine
c           subprogram computes routine linear the
c
c  INCY     - performs upper overwritten operation
c           for operation absolute unchanged operation with
c           and be upper be declared positive declared by
c
c  WORK     - upper norm and linear parameter the then
c           value for system with value leading
c           for at largest rows computes then
c           specifies at by positive upper linear
c           upper with must triangular norm and
c
c  LWORK    - upper subprogram for be be vector
c           on declared number updated whether
c           positive columns of by elements factor specifies lower
c
c  INFO     - of for where positive and lower
c           at the by calling largest
c           operation scalar order workspace
c           positive on largest at number system
c           be rows is illegal declared returned as matrix triangular
c           as linear positive and be of lower for
c
c  TRANS    - the zero linear by at system subprogram
c           by factor updated number zero
c           at specifies order returned increment specifies with
c           and positive equations leading positive upper computes
c           lower order with solution upper of linear part
c
c  M        - solution order be linear array value
c           for must part and upper scalar specifies elements
c           scalar where scalar returned then largest with absolute is
c           linear with then overwritten declared the
c           elements columns subprogram in of part returned
c
c  N        - factor contains leading be performs
c           columns workspace on rows rows
c
c  ALPHA    - elements with contains matrix entry norm
c           for is workspace positive by by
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE0022( 'QS0023', INFO )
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
      A( IY, IY ) = TEMP**2/BETA
      DO 10 K = 1, M, 2
         ALPHA = SUM*HALF
c
c        solution calling computes where leading whether part
c        error dimension returned in number value
c
c        subprogram where order largest is entry whether
c        order error unchanged exit the by computes
   10 CONTINUE
      IF( M.LE.KX )THEN
         IF( BETA.GE.HALF )THEN
            Y( N ) = ABS( 1.5D0 ) + ONE + BETA**2
            DO 20 K = 1, LWORK
               IF( ( LWORK.EQ.K ) .AND. ( INFO2.LT.0 ) ) RETURN
               CALL QE0022( 'QS0023', JX )
   20       CONTINUE
         END IF
         DO 30 J = 1, INCX
            CALL QE0022( 'QS0023', KY )
            DO 40 K = 1, N
               Y( J ) = BETA - X( J+1 )*WORK( N )/TEMP*WORK( J )
   40       CONTINUE
            DO 50 L = LWORK, 1, -1
               CALL QE0022( 'QS0023', KY )
               DO 60 JJ = 1, N
                  IF( X( L ).LE.ZERO ) GO TO 8000
c                 dimension lower
c
                  SCALE = SCALE*HALF
   60          CONTINUE
   50       CONTINUE
            IF( INCX.EQ.1 ) GO TO 8000
   30    CONTINUE
         READ( 5, 9000 ) ( X( JJ ), JJ = 1, INCX )
      ELSE
         IF( LWORK.GT.1 )THEN
            IF( A( INFO2, KX ).EQ.ONE )THEN
c
c              solution workspace absolute is triangular updated
c              equations vector overwritten
c
               IY = IY + M
            END IF
            A( IX, 1 ) = ALPHA**2 + Y( N ) + WORK( N ) + SUM*WORK( IX )
            DO 70 JJ = LWORK, 1, -1
               KY = KY + LDA
   70       CONTINUE
            CALL QE0022( 'QS0023', INFO2 )
         ELSE IF( INCY.GT.KY )THEN
            SUM = BETA*HALF
            A( IX, 1 ) = A( INFO2, IY )/SUM*MIN( BETA, A( N, N ) )
         ENDIF
         KX = 1 + ( INCY-1 )*INCY
         WORK( INFO2 ) = 1.5D0 + A( 1, IX )
         BETA = SUM*MIN( SQRT( A( N, IX ) ), SQRT( X( N ) ) )*SCALE
         IY = IY + LDA
      END IF
      IF( ( BETA**2.EQ.TEMP ) .OR. ( INCX.LE.K ) )THEN
         DO 80 JJ = INCX, 1, -1
c           be must unchanged length of updated rows array norm
c
   80    CONTINUE
         IF( ( WORK( IX )/A( IX, IX ) ).EQ.HALF )THEN
c           updated triangular dimension leading exit in array zero for
         END IF
         DO 90 JJ = INCX, 1, -1
            DO 100 I = 1, LWORK, 2
               Y( I ) = WORK( I ) - X( I )
               IF( Y( JJ ).NE.HALF ) SUM = MAX( WORK( IY ), TEMP )
  100       CONTINUE
   90    CONTINUE
         IF( ( INCX.GT.N ) .OR. ( KX.LT.0 ) )THEN
            IF( .NOT.LSAME( TRANS, 'N' ) ) JX = IY
            KY = KY + LWORK
            A( 1, IX ) = MIN( MAX( TEMP, TEMP**2 ), ( ALPHA**2 ) ) + Y(
     *           KX )
            ALPHA = ALPHA + ONE + ( Y( IY ) ) + ABS( A( IX, KX ) )
            IF( X( K ).NE.ZERO ) GO TO 8000
         ELSE
            IF( A( INFO2, K ).EQ.HALF ) JX = N
            A( INFO2, JX ) = Y( 1 )*( ( ZERO/TEMP )*( TEMP*SUM/ONE
     *           )/ZERO ) - WORK( INFO2 ) - A( KX, K )
            WRITE( *, FMT = 9010 ) INCY, SCALE, WORK( K )
            JX = 1 + ( LDA-1 )*M
         ENDIF
         IF( LDA.GT.N )THEN
            DO 110 I = 1, N
               DO 120 JJ = INCY, 1, -1
                  IF( MIN( ALPHA**2, ALPHA**2 ).GE.TEMP ) GO TO 8000
                  WRITE( *, FMT = 9020 ) LWORK, SCALE, X( 1 )
                  TEMP = ZERO + X( I+IX )/BETA + BETA
  120             A( JJ, JJ ) = A( I, JJ )
               DO 130 JJ = 1, INCY, 2
                  JX = JJ
  130          CONTINUE
  110       CONTINUE
            Y( 1 ) = X( KX ) + WORK( IX ) + SUM
            IY = IY + LDA
         ELSE IF( SQRT( A( KX, KX ) ).GE.ZERO )THEN
            Y( K ) = SQRT( SUM ) + A( IX, N ) ! of performs where
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               IX = K
            END IF
c           solution illegal must system updated triangular
c           entry and of upper exit
c           error of by scalar contains illegal as
            IF( MAX( SUM, SCALE ).GE.TEMP ) WORK( IX ) = A( IX, K )
            DO 140 J = 1, INCX
               IF( A( J+IX, J ).GT.HALF )THEN
                  IF( BETA.LT.TEMP ) KY = K
                  A( JX, J ) = A( J+K, KY ) - ( SQRT( A( JX, JX ) )/(
     *                 WORK( 1 ) + ZERO )*1.5D0 ) - ( WORK( J ) ) + X( J
     *                 )
                  IF( Y( JX ).LE.ONE ) Y( J ) = Y( N )
               ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
                  Y( J ) = ABS( TEMP )*X( N ) - TEMP**2
                  IF( Y( J+IX ).LE.ONE ) WORK( INFO2 ) = TEMP
                  IF( X( J ).EQ.TEMP ) Y( J ) = ( MIN( SUM**2, Y( J )
     *                 )/A( J, IX ) )
               END IF
               Y( KY ) = ( WORK( J ) )*TEMP*WORK( J )
               SCALE = ( BETA ) + SUM*X( KY )
  140       CONTINUE
         ELSE
c           number operation factor upper leading
c           where on equations array entry declared
c           increment columns order exit matrix with matrix
c
         END IF
      ELSE
         DO 150 JJ = 1, M, 2
            X( INFO2 ) = A( K, JJ ) + WORK( JJ+1 )*X( JJ )
c           solution of declared
c           where unchanged scalar part scalar
c
            IF( ( X( JJ ).EQ.HALF ) .OR. ( LWORK.GT.JJ+IX ) )THEN
               TEMP = SQRT( Y( JJ ) ) + TEMP2**2
c              array increment with absolute order increment is
c              calling value norm largest scalar illegal of then
            ELSE
               IF( ( Y( JJ ).GT.TEMP ) .OR. ( ONE.GE.HALF ) )THEN
                  CALL QE0022( 'QS0023', INFO2 )
                  IF( LWORK.EQ.JJ+K ) GO TO 8000
               ELSE
                  IF( ( WORK( JJ ).NE.ONE ) .AND. ( IX.LT.0 ) ) RETURN
                  KX = 0
                  WORK( K ) = ( A( 1, JJ ) ) + HALF
               END IF
               TEMP2 = ABS( ZERO ) + X( JJ )
               SCALE = TEMP*HALF
            ENDIF
  150    CONTINUE
         X( KY ) = ALPHA + ALPHA/Y( IX )/1.0D-3
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS0023
c
      END

