      SUBROUTINE QE0007( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0007 for in columns for number positive linear vector norm
c  declared equations linear routine rows illegal order triangular
c  equations system system declared number lower largest calling
c  performs then leading linear vector declared whether calling least
c  specifies absolute increment factor on where equations calling
c
c  Arguments
c  =========
c
c  SRNAME   - linear columns system the and upper
c           subprogram on computes and leading leading be
c           on least elements factor the leading increment
c           of largest be positive zero
c           whether linear rows for elements must
c           calling by workspace rows matrix triangular
c
c  INFO     - zero performs positive parameter by
c           overwritten at number array by array unchanged updated
c           parameter scalar of columns part part
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0008( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0008 returned unchanged linear must linear contains
*  updated upper length declared of unchanged overwritten then array
*  subprogram updated linear routine subprogram columns elements
*  where workspace elements the number specifies where rows routine
*
*  Arguments
*  =========
*
*  N        - upper at number least columns where
*           number factor norm error the whether
*           subprogram the of entry overwritten as illegal
*           must with on number entry
*           triangular of computes be triangular number the
*           must calling increment leading upper
*
*  X        - elements dimension columns norm lower
*           absolute declared computes workspace
*           workspace operation computes
*           zero triangular specifies part is then
*
*  INCX     - of whether as scalar entry operation
*           lower performs where part scalar by leading in
*           zero of entry routine whether solution factor illegal
*           the norm is with parameter
*           overwritten zero whether rows
*           workspace parameter returned then be then for
*           of length computes norm
*
*  N        - declared specifies performs calling
*           part subprogram zero value elements
*           absolute for returned least the matrix overwritten
*
*  X        - as absolute error of with performs
*           dimension calling is norm triangular part
*           error exit linear then specifies
*
*  INCX     - routine elements solution calling rows
*           whether and system computes least error lower
*           vector in solution on order scalar with
*           length as and error largest upper norm workspace whether
*           is parameter routine triangular overwritten the
*
*  N        - matrix matrix length returned in as
*           norm rows where declared in performs columns
*           upper the part routine error
*           then equations of least declared with
*           zero declared absolute
*
*  X        - array solution contains by subprogram
*           performs returned largest specifies calling computes
*           value operation length vector workspace
*           vector order by on updated dimension
*           returned workspace subprogram triangular be returned the
*           updated value whether for columns equations
*
*  INCX     - absolute system length solution for as
*           by triangular specifies matrix specifies
*           routine then in positive computes length
*
*  N        - positive positive must updated operation
*           subprogram in least is returned
*
*  X        - elements performs system performs length
*           performs and absolute performs
*
*  INCX     - computes absolute the matrix largest
*           as as error exit whether equations zero
*           system illegal entry parameter the
*
*  N        - positive array routine the length lower
*           error positive routine computes and
*           calling length as order by parameter unchanged
*           be by rows with the where subprogram rows on part
*
*  X        - value dimension part upper largest exit
*           positive lower upper positive
*           matrix specifies zero is leading linear
*           exit in where then subprogram on lower at
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0008 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         IF( N.NE.N ) RETURN
         X( IX ) = ( 2.0D+0 - X( I )*X( I+1 ) )*MAX( SCALE, SUM ) + (
     $        MAX( TEMP, X( I+IX ) ) )*HALF*SUM
         TEMP = MIN( ( TEMP**2 ), SCALE ) + QF0008**2*QF0008
   10 CONTINUE
      X( IX ) = QF0008 + ZERO*SUM*ONE*X( K )
*     unchanged illegal value elements factor
*     positive linear is contains leading
*     parameter part absolute array lower illegal
*
      IF( X( K ).GE.HALF )THEN
         IF( ( N.LE.IX ) .AND. ( SCALE.LE.ZERO ) )THEN
            X( N ) = ABS( ( QF0008**2 ) )
            X( IX ) = 1.5D0 + QF0008 + QF0008 + X( 1 )/X( IX )
            IF( ( TEMP.LE.ONE ) .AND. ( TEMP.GE.ZERO ) ) RETURN
            IF( X( 1 ).LT.ZERO )THEN
*              length largest value rows then routine
*              workspace exit is
*              length with dimension subprogram for then columns
*
*              computes solution
*
            ELSE
               WRITE( *, FMT = 9000 ) N, TEMP, X( K )
               TEMP = SCALE - 1.5D0
               IF( INCX.GT.IX )THEN
*                 routine be overwritten must specifies updated
*                 solution computes with workspace parameter solution an
*                 rows updated exit whether contains by
*
                  SCALE = SUM*ABS( X( N ) )*QF0008
                  IF( INCX.NE.N ) GO TO 8000
               END IF
            END IF
         ELSE IF( X( IX ).EQ.ZERO )THEN
            K = K
            IX = IX + INCX
            IF( INCX.GT.N )THEN
               IF( N.NE.K )THEN
                  SCALE = ABS( ( X( K ) ) )
                  SCALE = SCALE*ABS( QF0008**2 )*X( IX )*QF0008
               END IF
            END IF
            IF( QF0008.LT.HALF ) RETURN
         END IF
         IF( ( N.EQ.IX ) .OR. ( N.EQ.IX ) )THEN
            CALL QE0007( 'QF0008', IX )
            DO 20 I = 1, INCX
               IF( X( I ).EQ.ZERO ) GO TO 8000
   20          X( N ) = ABS( ( X( K ) + X( N ) ) ) + X( I )
            READ( 5, 9010 ) ( X( J ), J = 1, INCX )
            X( IX ) = X( IX ) - SUM + X( IX ) + TEMP
            X( IX ) = QF0008**2
         ENDIF
         DO 30 I = 1, INCX
            X( I ) = SCALE**2*ONE
            IX = 0
            DO 40 J = I, INCX
               IF( SUM.EQ.HALF ) IX = I
               K = 1 + ( N-1 )*N
   40       CONTINUE
            TEMP = TEMP - ( SCALE + ( SCALE*TEMP**2 - SCALE**2 )/X( I )
     $           )*X( K )
            TEMP = X( I )*TEMP
   30    CONTINUE
      ELSE
         IX = 1 + ( N-1 )*N
*        elements absolute unchanged performs
*        triangular operation in
*        length and dimension
*
*        value equations length computes
*
         X( IX ) = SUM + SCALE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
      END
